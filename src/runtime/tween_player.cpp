#include "runtime/tween_player.h"

#include <algorithm>

#include "runtime/maths.h"
#include "runtime/world.h"

namespace runtime {
namespace {

// Sixtieths of a second do not add up exactly; this keeps an end from slipping by a frame.
constexpr double kSlack = 1e-7;

void apply(TweenTrack& track, double time) {
  if (!track.from) track.from = *track.field;
  if (time > track.end - kSlack) {
    *track.field = track.to;
  } else if (time <= track.begin) {
    *track.field = *track.from;
  } else {
    *track.field = lerp(*track.from, track.to, eased(track.ease, (time - track.begin) / (track.end - track.begin)));
  }
}

}  // namespace

void TweenState::add(const TweenTrack& track) {
  start = tracks.empty() ? track.begin : std::min(start, track.begin);
  end = std::max(end, track.end);
  tracks.push_back(track);
}

// Touches the tracks that the move overlaps, in the order of travel, so that the last one met wins a shared field.
void TweenState::move_to(double new_time) {
  const auto [low, high] = std::minmax(time, new_time);
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    TweenTrack& track = tracks[is_reversed ? tracks.size() - 1 - i : i];
    if (track.field && high + kSlack >= track.begin && low <= track.end) apply(track, new_time);
  }
  time = new_time;
}

void TweenState::advance(double seconds) {
  const double room = is_reversed ? time - start : end - time;
  if (seconds + kSlack < room) return move_to(is_reversed ? time - seconds : time + seconds);
  move_to(is_reversed ? start : end);
  arrive(std::max(seconds - room, 0.0));
}

void TweenState::arrive(double spare_seconds) {
  const double spare = std::min(spare_seconds, end - start);
  if (repeat == Repeat::loop) {
    time = is_reversed ? end : start;
  } else if (repeat == Repeat::ping_pong || (repeat == Repeat::there_and_back && !is_reversed)) {
    is_reversed = !is_reversed;
  } else {
    is_playing = false;
    finish_frame = World::current().frame();
    return on_finish();
  }
  move_to(is_reversed ? end - spare : start + spare);
}

void TweenPlayer::play(const std::shared_ptr<TweenState>& tween) {
  tween->is_playing = true;
  tween->finish_frame.reset();
  if (!std::exchange(tween->is_listed, true)) playing_.push_back(tween);
}

void TweenPlayer::advance(double seconds) {
  // A finish action may start more tweens; those wait for the next frame, and the vector may grow meanwhile.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t i = 0, count = playing_.size(); i < count; ++i) {
    TweenState& tween = *playing_[i];
    if (!tween.owner) tween.is_playing = false;
    if (tween.is_playing) tween.advance(seconds);
  }
  std::erase_if(playing_, [](const auto& tween) {
    tween->is_listed = tween->is_playing;
    return !tween->is_listed;
  });
}

void TweenPlayer::show_start_values() {
  for (const auto& tween : playing_) {
    if (tween->time != 0 || !tween->is_playing || !tween->owner) continue;
    for (const TweenTrack& track : tween->tracks) {
      if (track.field && track.from && track.begin == 0) *track.field = *track.from;
    }
  }
}

}  // namespace runtime
