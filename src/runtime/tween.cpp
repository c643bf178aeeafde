/*
 * Builds timelines of tracks and hands them to the world's TweenPlayer, which advances them. A
 * handle and the player share one TweenState, so calls chained after the start still change the
 * running animation, and the flags read here are those the player last wrote. Track times count
 * from the start of the timeline, not from the track before.
 */
#include "runtime/tween.h"

#include <algorithm>

#include "runtime/maths.h"
#include "runtime/tween_player.h"
#include "runtime/world.h"

namespace runtime {
namespace {

TweenTrack make_track(double* field, double to, double after, double seconds, const TweenOptions& options) {
  // Negative delays and durations count as 0, so a track cannot end before it begins. With `after`
  // 2, a delay of 0.5 and 3 seconds, it runs from 2.5 to 5.5.
  const double begin = after + std::max(options.delay, 0.0);
  return {field, options.from, to, begin, begin + std::max(seconds, 0.0), options.ease};
}

Tween start(Object& owner, const TweenTrack& track) {
  const auto created = std::make_shared<TweenState>();
  created->owner = owner;
  created->add(track);
  state<TweenPlayer>().play(created);
  return Tween(created);
}

}  // namespace

Tween tween(Object& owner, double& field, double to, double seconds, const TweenOptions& options) {
  return start(owner, make_track(&field, to, 0, seconds, options));
}

Tween timer(Object& owner, double seconds, double delay) {
  return start(owner, make_track(nullptr, 0, 0, seconds, {.delay = delay}));
}

Tween& Tween::then(double& field, double to, double seconds, const TweenOptions& options) {
  // `end` is the latest end of all tracks, not that of the last one added: after tracks ending at
  // 3 and then 2, this one begins at 3 plus its delay.
  if (state_) state_->add(make_track(&field, to, state_->end, seconds, options));
  return *this;
}

Tween& Tween::with(double& field, double to, double seconds, const TweenOptions& options) {
  // The last track's begin already includes its own delay, and this one's is added on top. back()
  // needs a track to exist, which start() sees to before it makes a handle.
  if (state_) state_->add(make_track(&field, to, state_->tracks.back().begin, seconds, options));
  return *this;
}

Tween& Tween::wait(double seconds) {
  if (state_) state_->add(make_track(nullptr, 0, state_->end, seconds, {}));
  return *this;
}

Tween& Tween::repeat(Repeat mode) {
  if (state_) state_->repeat = mode;
  return *this;
}

Tween& Tween::on_finish(Action action) {
  if (state_) state_->on_finish = std::move(action);
  return *this;
}

Tween& Tween::stop() {
  // Only the flag falls. The player drops the tween at the end of its next advance, and a resume
  // before then keeps the listed entry rather than adding a second.
  if (state_) state_->is_playing = false;
  return *this;
}

void Tween::resume() {
  if (state_) state<TweenPlayer>().play(state_);
}

void Tween::reverse() {
  if (!state_) return;
  state_->is_reversed = !state_->is_reversed;
  resume();
}

bool Tween::is_playing() const { return state_ && state_->is_playing && state_->owner; }

bool Tween::is_reversed() const { return state_ && state_->is_reversed; }

bool Tween::is_finished() const { return state_ && state_->finish_frame; }

// An empty finish_frame equals no frame number, so a tween that has not finished gives false.
bool Tween::just_finished() const { return state_ && state_->finish_frame == World::current().frame(); }

double Tween::progress() const {
  if (!state_) return 0;
  // A timeline without length would divide by zero, so its progress is 1 once it has finished
  // forwards and 0 otherwise.
  if (state_->end == state_->start) return is_finished() && !is_reversed() ? 1 : 0;
  // Time runs below `start` during the first delay, hence the clamp. With start 1, end 5 and time
  // 2 the result is 0.25.
  return std::max(state_->time - state_->start, 0.0) / (state_->end - state_->start);
}

}  // namespace runtime
