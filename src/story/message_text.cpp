/*
 * Turns the raw text of a message node into what a chat can show. message_split cuts it into
 * parts, and the functions for sub-messages number those parts so that a chat's position can name
 * one. The tag functions pull out the value behind a marker such as "PHOTO:", and
 * message_text_as_shown prepares plain text for reading. Nothing here keeps state; results are
 * fresh copies, apart from the views into the constant variables_map.
 */
#include "story/message_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "localisation/story_text.h"
#include "runtime/diagnostics.h"
#include "runtime/utf8.h"

namespace story {

using namespace runtime;

namespace {

constexpr std::string_view kSeparator = "---";
constexpr std::size_t kNowhere = std::string_view::npos;

// Counts whole characters rather than bytes, so a multi-byte one is not cut in half. Empty text
// stays empty.
std::string without_last_character(std::string_view text) {
  return utf8_substring(text, 0, std::max(utf8_length(text) - 1, 0));
}

// The tag may stand anywhere in the text, and everything behind it is kept, spaces included:
// "EMPTY: 3" gives " 3".
std::optional<std::string> value_of_tag(std::string_view text, std::string_view tag) {
  const std::size_t at = text.find(tag);
  if (at == kNowhere) return {};
  return std::string(text.substr(at + tag.size()));
}

}  // namespace

std::vector<MessagePart> message_split(std::string_view text) {
  std::vector<MessagePart> parts;
  int count = 0;
  // The text is shortened from the front on each round, so the search can start from its beginning
  // again. "Hi --- there" is cut at 3: "Hi " loses its space and becomes part 1, the space after
  // the dashes is skipped, and "there" is left as part 2.
  for (std::size_t at = text.find(kSeparator); at != kNowhere; at = text.find(kSeparator)) {
    parts.push_back({without_last_character(text.substr(0, at)), ++count});
    std::size_t rest = at + kSeparator.size();
    // A separator at the very end has no character after it to skip. "Hi ---" then yields "Hi" and
    // an empty part 2.
    if (rest < text.size()) utf8_next(text, rest);
    text.remove_prefix(rest);
  }
  // Runs for any input, so the result holds at least one part, even for empty text. Index 0 tells
  // an uncut text from the last of several parts.
  parts.push_back({std::string(text), count == 0 ? 0 : count + 1});
  return parts;
}

std::string message_get_shown_text(const PlotNode& node) {
  std::string text = localisation::language_plot_get_string(node.tab_name, node.id, node.text);
  return text.empty() ? node.text : text;
}

// Counting the node's own text keeps the first and last ids the same in every language, even if a
// translation is cut differently.
int message_get_number_of_sub_messages(const PlotNode& node) {
  return static_cast<int>(message_split(node.text).size());
}

MessagePart message_get_sub_message(const PlotNode& node, int part) {
  std::vector<MessagePart> parts = message_split(message_get_shown_text(node));
  // Of three parts, 0 is raised to 1 and 7 is lowered to 3. The bounds are valid because
  // message_split never returns an empty list.
  return std::move(parts[static_cast<std::size_t>(std::clamp(part, 1, static_cast<int>(parts.size())) - 1)]);
}

FullId message_get_first_sub_id(const PlotNode& node) {
  return {node.id, message_get_number_of_sub_messages(node) > 1 ? 1 : 0};
}

// A node 12 of three parts ends at 12.03 and starts at 12.01; with a single part both are plain
// 12.
FullId message_get_last_sub_id(const PlotNode& node) {
  const int parts = message_get_number_of_sub_messages(node);
  return {node.id, parts > 1 ? parts : 0};
}

std::optional<std::string> message_text_get_photo(std::string_view text) { return value_of_tag(text, "PHOTO:"); }
std::optional<std::string> message_text_get_video(std::string_view text) { return value_of_tag(text, "VIDEO:"); }
std::optional<std::string> message_text_get_group(std::string_view text) { return value_of_tag(text, "GROUP:"); }
std::optional<std::string> message_text_get_empty(std::string_view text) { return value_of_tag(text, "EMPTY:"); }
std::optional<std::string> message_text_get_file(std::string_view text) { return value_of_tag(text, "FILE:"); }

double message_pause_seconds(std::string_view value) {
  // from_chars does not skip leading spaces, so they go first. For a blank value the search finds
  // nothing, and the minimum limits the cut to the value's length.
  value.remove_prefix(std::min(value.find_first_not_of(' '), value.size()));
  double seconds = 0;
  // The error code can be ignored, since a failed parse leaves the 0 in place.
  std::from_chars(value.begin(), value.end(), seconds);
  return seconds;
}

std::optional<std::string_view> story_variable(std::string_view name) {
  const auto* found = std::ranges::find(variables_map, name, &StoryVariable::name);
  if (found == variables_map.end()) return {};
  return found->value;
}

std::string message_find_and_insert_variables(std::string_view text) {
  std::string filled(text);
  // Each round starts over on the changed text. It ends because a replacement removes two "@" and
  // no value in the map contains one.
  for (;;) {
    const std::size_t open = filled.find('@');
    const std::size_t close = open == kNowhere ? kNowhere : filled.find('@', open + 1);
    // Also the way out for a lone "@", which stays in the text.
    if (close == kNowhere) return filled;
    const std::string name = filled.substr(open + 1, close - open - 1);
    const std::optional<std::string_view> value = story_variable(name);
    if (!value) {
      debug_output(fmt::format("VARIABLE {} IS NOT FOUND! {}", name, filled));
      return filled;
    }
    // In "Call @fred_solt@" the signs are at 5 and 15, so 11 characters, signs included, give way
    // to "742224".
    filled.replace(open, close - open + 1, *value);
  }
}

std::string message_text_remove_last_dot(std::string_view text) {
  const std::size_t last = text.find_last_not_of(" \r\n");
  // "Ok. " becomes "Ok", losing the trailing space too, while "Wait..." and a lone "." stay as
  // they are.
  const bool is_single_dot = last != kNowhere && last > 0 && text[last] == '.' && text[last - 1] != '.';
  return std::string(is_single_dot ? text.substr(0, last) : text);
}

std::string message_text_as_shown(std::string_view text) {
  // The dot goes before the variables are filled, so a value's own last character is never taken
  // for it.
  return message_find_and_insert_variables(message_text_remove_last_dot(text));
}

}  // namespace story
