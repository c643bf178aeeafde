/*
 * Looks up a video's file and length, then runs a clock for it. play() resets the clock, advance()
 * moves it until the length is reached and posts VideoFinished, and draw() queues a command with
 * the current position. The sound runs beside it as a mixer voice.
 */
#include "runtime/video_player.h"

#include <algorithm>

#include "runtime/engine.h"
#include "runtime/ogg_file.h"
#include "runtime/video.h"

namespace runtime {
namespace {
constexpr int kSoundPriority = 100;
}

const VideoInfo* VideoPlayer::find(const std::string& name) {
  // Only successes are kept, so a missing video is searched for and reported again at each play.
  if (const auto found = videos_.find(name); found != videos_.end()) return &found->second;
  const std::string data_name = "videos/" + name + ".ogv";
  const auto path = data_folders().locate(data_name);
  const std::string file = path ? read_file(*path).value_or("") : "";
  const auto seconds = theora_seconds(file);
  if (!seconds) {
    engine().console.report(data_name + ": the video is missing or is not Ogg Theora");
    return nullptr;
  }
  // current_ and the queued draw commands point into this map, which works because std::map leaves
  // its elements in place when others are added.
  VideoInfo& video = videos_[name] = {name, *path, *seconds};
  if (const auto sound_seconds = vorbis_seconds(file)) {
    video.sound = {name, *path, *sound_seconds};
    // The longer stream decides the end: 10 seconds of picture with 12 of sound finish at 12.
    video.seconds = std::max(video.seconds, *sound_seconds);
  }
  return &video;
}

void VideoPlayer::play(std::string_view name) {
  // The old voice must be stopped before voice_ is overwritten below, or its handle would be lost.
  stop();
  position_ = 0;
  current_ = find(std::string(name));
  // A game that waits for the end of the video gets its event here too.
  if (!current_) return engine().events.post(VideoFinished{std::string(name)});
  if (current_->sound) voice_ = engine().mixer.play(*current_->sound, kSoundPriority, Playback::once);
}

void VideoPlayer::stop() {
  current_ = nullptr;
  audio_stop(voice_);
}

void VideoPlayer::advance(double seconds) {
  if (!current_) return;
  position_ += seconds;
  if (position_ < current_->seconds) return;
  // The name has to be read before stop() clears current_.
  engine().events.post(VideoFinished{current_->name});
  stop();
}

void VideoPlayer::draw() const {
  if (current_) engine().canvas->commands.emplace_back(VideoCommand{current_, position_});
}

void video_play(std::string_view name) { engine().video.play(name); }

void video_stop() { engine().video.stop(); }

bool video_is_playing() { return engine().video.is_playing(); }

}  // namespace runtime
