#include <fmt/core.h>

#include <algorithm>

#include "story/message_text.h"
#include "story/plot_graph.h"
#include "story/plot_rules.h"
#include "story/plot_soundness.h"

// The bounds leave the shipped story room to spare; past them the story waits for ever, or does what nobody wrote.
namespace story {
namespace {

// A pause holds the open chat while it counts; a minute is twenty times the longest in the story.
constexpr double kLongestPause = 60;
// A real-time wait longer than this is a story that has stopped.
constexpr double kLongestWait = 3600;

// The dial pad enters digits, "*" and "#", and only a number of digits alone counts as the required call.
bool is_dialable(std::string_view number) {
  return !number.empty() && std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
}

// The fault of the node's own number or text; none when play can take it.
std::optional<std::string> value_fault(const PlotNode& node) {
  switch (node.type) {
    case NodeType::delay:
      if (node.delay_value >= 0 && node.delay_value <= kLongestPause) break;
      return fmt::format("a pause of {} s; it must be from 0 to {} s", node.delay_value, kLongestPause);
    case NodeType::time_delay:
      if (node.time_delay_value > 0 && node.time_delay_value < kLongestWait) break;
      return fmt::format("a wait of {} s; it must be above 0 and under an hour", node.time_delay_value);
    case NodeType::call_player:
      if (is_dialable(node.call_number)) break;
      return fmt::format("the required call's number \"{}\" cannot be dialled: it must be digits alone",
                         node.call_number);
    case NodeType::plot_blocker_stars:
      if (node.stars_count >= 0 && node.stars_count <= kMostStarsPerGroup) break;
      return fmt::format("a stars gate of {} stars; it must ask for 0 to {}", node.stars_count, kMostStarsPerGroup);
    case NodeType::level_list_unlock:
      if (node.list_number >= 1 && node.list_number <= kLevelGroupCount) break;
      return fmt::format("level group {} does not exist: the groups are 1 to {}", node.list_number, kLevelGroupCount);
    default: break;
  }
  return std::nullopt;
}

// A pause inside a message holds the chat as a pause node does.
void check_text_pauses(const PlotNode& node, PlotFaultList& faults) {
  for (const MessagePart& part : message_split(node.text)) {
    const std::optional<std::string> pause = message_text_get_empty(part.text);
    if (!pause) continue;
    const double seconds = message_pause_seconds(*pause);
    if (seconds >= 0 && seconds <= kLongestPause) continue;
    faults.push_back(node_fault(node, fmt::format("a pause of {} s in part {}; it must be from 0 to {} s", seconds,
                                                  std::max(part.sub_index, 1), kLongestPause)));
  }
}

}  // namespace

void check_node_values(const PlotNode& node, PlotFaultList& faults) {
  // Positions are saved as ids, and a negative one marks a node that is still pending.
  if (node.id < 1) faults.push_back(node_fault(node, fmt::format("the id {} is below 1", node.id)));
  if (std::optional<std::string> fault = value_fault(node)) faults.push_back(node_fault(node, std::move(*fault)));
  if (node.is_message()) check_text_pauses(node, faults);
}

}  // namespace story
