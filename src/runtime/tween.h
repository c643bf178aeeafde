#pragma once

#include <memory>
#include <optional>

#include "runtime/action.h"
#include "runtime/ease.h"

namespace runtime {

struct TweenOptions {
  Ease ease = Ease::linear;
  // Seconds. A repeating tween waits out the delay of its first track only once.
  double delay = 0;
  // Without it the track starts from whatever the field holds when the track begins.
  std::optional<double> from;
};

enum class Repeat {
  once,
  loop,            // from the start again, for ever
  there_and_back,  // to the end and back to the start, once
  ping_pong,       // there and back for ever
};

struct TweenState;

// A handle to an animation: one track, or a timeline of several. Tweens advance at the start of the frame,
// land exactly on their end values and die with their owner. The animation runs on without its handle, and
// assigning to a handle does not stop the old one. Every method is harmless on an empty handle.
//
//   fade_ = tween(*this, alpha_, 1, 3.0, {Ease::quad_out}).then(alpha_, 0, 2.5, {.delay = 0.8});
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

  // Adds a track that begins when all earlier ones have ended.
  Tween& then(double& field, double to, double seconds, const TweenOptions& options = {});
  // Adds a track that begins together with the one added last.
  Tween& with(double& field, double to, double seconds, const TweenOptions& options = {});
  // Adds a pause after all earlier tracks.
  Tween& wait(double seconds);
  Tween& repeat(Repeat mode);
  // Runs each time the animation comes to its end, or back to its start.
  Tween& on_finish(Action action);

  // Halts where it stands; the fields keep their values.
  Tween& stop();
  // Goes on from where it stands.
  void resume();
  // Turns round and plays on from where it stands.
  void reverse();

  // Also during a delay.
  bool is_playing() const;
  bool is_reversed() const;
  // True from the frame in which it ended until it plays again.
  bool is_finished() const;
  // True only during the frame in which it ended.
  bool just_finished() const;
  // 0 to 1, not eased; the delay of the first track does not count.
  double progress() const;
  // False for an empty handle.
  explicit operator bool() const { return state_ != nullptr; }

 private:
  std::shared_ptr<TweenState> state_;
};

// Starts moving a field. The field must stay at its address for as long as the owner lives.
Tween tween(Object& owner, double& field, double to, double seconds, const TweenOptions& options = {});

// Starts a tween that moves nothing and is read through its progress and flags.
Tween timer(Object& owner, double seconds, double delay = 0);

}  // namespace runtime
