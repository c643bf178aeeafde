/*
 * Plays one system's animations frame by frame. After open(), step() advances the current
 * animation, moves on when a one-shot ends, and counts down a delayed one. Requests go through
 * start(), which lets a one-shot finish, or force(), which cuts it short.
 */
#include "puzzle/board/animator.h"

#include <algorithm>
#include <utility>

#include "runtime/clock.h"
#include "runtime/maths.h"

namespace puzzle {
using namespace runtime;

void Animator::open(AnimationSystem system, Animation first) {
  system_ = system;
  play(first);
}

void Animator::step() {
  if (!system_) return;
  // An ending is remembered until the next step, by when another animation is already playing.
  just_ended_.reset();
  if (playing_.rate > 0 && playing_.frame_count > 1) advance();
  if (delayed_ && ++frames_waited_ >= delay_frames_ - kTolerance) {
    frames_waited_ = 0;
    force(*std::exchange(delayed_, std::nullopt));
  }
}

void Animator::start(Animation animation) {
  // A loop gives way at once. A one-shot finishes first, and the last animation requested
  // meanwhile follows it.
  if (is_looped_) {
    force(animation);
  } else if (animation != current_) {
    next_ = animation;
  }
}

void Animator::force(Animation animation) {
  if (animation != current_) play(animation);
}

void Animator::start_delayed(Animation animation, double seconds) {
  delayed_ = animation;
  delay_frames_ = seconds * kFramesPerSecond;
}

bool Animator::is_complete(Animation animation) const {
  if (just_ended_ == animation) return true;
  // Looks one advance ahead: with 10 frames and half a frame per step, it is already true at
  // position 9.5.
  return current_ == animation && position_ + next_advance() >= playing_.frame_count - kTolerance;
}

std::optional<double> Animator::progress(Animation animation) const {
  if (current_ != animation) return std::nullopt;
  return static_cast<double>(frame()) / playing_.frame_count;
}

void Animator::play(Animation animation) {
  const animation_record& record = db_animations().at(system_.value(), animation);
  position_ = animation == Animation::idle && idle_start_frame ? idle_start_frame() : 0;
  playing_ = record.variants.at(record.sprite_variant);
  is_looped_ = record.is_looped;
  current_ = animation;
  // A one-shot returns to idle unless start() names another animation before it ends.
  next_ = Animation::idle;
}

void Animator::advance() {
  position_ += next_advance();
  if (position_ < playing_.frame_count - kTolerance) return;
  position_ = 0;
  if (is_looped_) return;
  just_ended_ = current_;
  play(next_);
}

// Never more than one frame, so that a slow moment skips none.
double Animator::next_advance() const { return std::min(playing_.rate * frame_seconds(), 1.0); }

}  // namespace puzzle
