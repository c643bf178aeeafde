#pragma once

#include <functional>
#include <optional>

#include "puzzle/board/animation_database.h"

namespace puzzle {

// Plays one animation of a system at a time. A one-shot is followed by what was queued behind it, else by idle.
class Animator {
 public:
  void open(AnimationSystem system, Animation first = Animation::idle);
  // Once a frame. Frames advance by elapsed time, delays by counted frames. Does nothing before `open`.
  void step();

  // Waits behind a one-shot that is playing; the current animation just goes on.
  void start(Animation animation);
  // Interrupts a one-shot.
  void force(Animation animation);
  // Forces the animation after the delay. Frames already waited for an earlier delayed start count towards it.
  void start_delayed(Animation animation, double seconds);

  Animation current() const { return current_; }
  bool is_start_pending() const { return delayed_.has_value(); }
  // It ended in this frame's step, or ends with the next.
  bool is_complete(Animation animation) const;
  // The share of its frames that have been shown; nothing while another one is current.
  std::optional<double> progress(Animation animation) const;

  runtime::Sprite sprite() const { return playing_.sprite; }
  int frame_count() const { return playing_.frame_count; }
  int frame() const { return static_cast<int>(position_); }
  double exact_frame() const { return position_; }

  // Asked for the frame to begin on whenever idle starts, to run in step with others.
  std::function<double()> idle_start_frame;

 private:
  void play(Animation animation);
  void advance();
  double next_advance() const;

  std::optional<AnimationSystem> system_;
  Animation current_ = Animation::idle;
  Animation next_ = Animation::idle;
  AnimationVariant playing_;
  bool is_looped_ = true;
  double position_ = 0;
  std::optional<Animation> just_ended_;
  std::optional<Animation> delayed_;
  double delay_frames_ = 0;
  int frames_waited_ = 0;
};

}  // namespace puzzle
