#pragma once

#include <map>
#include <string>

#include "runtime/mixer.h"

namespace runtime {

struct VideoInfo {
  std::string name;
  std::string path;
  double seconds = 0;
  std::optional<SoundInfo> sound;
};

// Keeps the time of the playing video. Decoding is the renderer's business, so without one it costs nothing.
class VideoPlayer {
 public:
  void play(std::string_view name);
  void stop();
  bool is_playing() const { return current_ != nullptr; }
  void advance(double seconds);
  void draw() const;

 private:
  const VideoInfo* find(const std::string& name);

  std::map<std::string, VideoInfo> videos_;
  const VideoInfo* current_ = nullptr;
  double position_ = 0;
  Voice voice_{};
};

}  // namespace runtime
