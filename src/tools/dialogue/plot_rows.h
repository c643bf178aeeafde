#pragma once

#include <string>
#include <string_view>

#include "story/plot_node.h"

// The rows in which the story goes out to translators: "<tab>;<actor>;<id>;<text>;", and one row ";;;<part>;" for
// each further part of the text. A field that holds ";" or '"' is quoted, with its quotes doubled.
namespace tools {

// A picture, a clip, a typing pause or a file, which hold no text to translate.
bool holds_media_tag(std::string_view text);
// A message that shows a text: no media and no pass-through. A group notice is one.
bool is_text_message(const story::PlotNode& node);

// The node's rows, joined by line feeds, without one at the end. The text loses its line feeds and is cut at
// each "---".
std::string kivra_prepare_string_for_save(std::string_view tab_name, std::string_view actor, int id,
                                          std::string_view text);
std::string kivra_prepare_string_for_save(const story::PlotNode& node);

}  // namespace tools
