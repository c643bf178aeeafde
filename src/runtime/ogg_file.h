#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the pages of an Ogg file tell without decoding it. Each gives nothing when the file has no such stream.
namespace runtime {

std::optional<double> vorbis_seconds(std::string_view file);
std::optional<double> theora_seconds(std::string_view file);
// The sound of a video, as a file of its own.
std::optional<std::string> vorbis_stream(std::string_view file);

}  // namespace runtime
