#pragma once

#include <string>
#include <string_view>

namespace runtime {

// The asynchronous event of a video that played to its end, or that could not start.
struct VideoFinished {
  std::string name;
};

// Plays "videos/<name>.ogv" over the whole screen, in place of any other. The game runs on beneath it and
// still gets the input.
void video_play(std::string_view name);
// Raises no event.
void video_stop();
bool video_is_playing();

}  // namespace runtime
