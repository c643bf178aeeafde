#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/tween.h"

namespace runtime {

struct TweenTrack {
  // Null for a pause.
  double* field = nullptr;
  std::optional<double> from;
  double to = 0;
  double begin = 0;
  double end = 0;
  Ease ease = Ease::linear;
};

// Times are seconds of the clock.
struct TweenState {
  Ref<Object> owner;
  std::vector<TweenTrack> tracks;
  Repeat repeat = Repeat::once;
  Action on_finish;

  // Where the first track begins and the last one ends.
  double start = 0;
  double end = 0;
  double time = 0;
  bool is_playing = false;
  bool is_reversed = false;
  bool is_listed = false;
  std::optional<std::int64_t> finish_frame;

  void add(const TweenTrack& track);
  void advance(double seconds);

 private:
  void move_to(double new_time);
  void arrive(double spare_seconds);
};

// The playing tweens of a world.
class TweenPlayer {
 public:
  void play(const std::shared_ptr<TweenState>& tween);
  void advance(double seconds);
  // Gives the tweens that started in this frame their stated start values, so that no frame shows the old ones.
  void show_start_values();

 private:
  std::vector<std::shared_ptr<TweenState>> playing_;
};

}  // namespace runtime
