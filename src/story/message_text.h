#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "story/plot_node.h"

// The text of a message node: its parts, tags and variables.
namespace story {

// What one bubble is made from.
struct MessagePart {
  std::string text;
  // From 1; 0 for the only part of its node.
  int sub_index = 0;
};

// Cuts at each "---", which takes one character on either side with it.
std::vector<MessagePart> message_split(std::string_view text);
// The current language's text, or the node's own where that has none.
std::string message_get_shown_text(const PlotNode& node);
// Always counted on the node's own text.
int message_get_number_of_sub_messages(const PlotNode& node);
// Of the shown text. 0 gives the first part, too high a number the last.
MessagePart message_get_sub_message(const PlotNode& node, int part);
// Where a delivered chat starts, and where the node ends: the bare id for a node of one part.
FullId message_get_first_sub_id(const PlotNode& node);
FullId message_get_last_sub_id(const PlotNode& node);

// What follows the tag; nothing when the text lacks it.
std::optional<std::string> message_text_get_photo(std::string_view text);
std::optional<std::string> message_text_get_video(std::string_view text);
std::optional<std::string> message_text_get_group(std::string_view text);
std::optional<std::string> message_text_get_empty(std::string_view text);
std::optional<std::string> message_text_get_file(std::string_view text);
// The seconds that a pause's value ("3" of "EMPTY:3") holds the chat for; 0 when it is no number.
double message_pause_seconds(std::string_view value);

struct StoryVariable {
  std::string_view name;
  std::string_view value;
};

inline constexpr std::array<StoryVariable, 5> variables_map{{
    {"$", "₵"},
    {"bella_s_sister", "383245"},
    {"bellas_boyfriend", "105695"},
    {"fred_solt", "742224"},
    {"site_admin", "103566"},
}};

std::optional<std::string_view> story_variable(std::string_view name);
// Fills each "@name@". An unknown name is reported and ends the filling.
std::string message_find_and_insert_variables(std::string_view text);
// An ellipsis stays.
std::string message_text_remove_last_dot(std::string_view text);
// Both of the above: a plain text as the player reads it.
std::string message_text_as_shown(std::string_view text);

}  // namespace story
