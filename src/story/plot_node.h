#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "story/full_id.h"

namespace story {

inline constexpr std::string_view kPlayer = "Player";
// The level groups that the story unlocks one by one, counted from 1.
inline constexpr int kLevelGroupCount = 15;
// The answer area offers one answer or two.
inline constexpr std::size_t kMostAnswers = 2;

// The numbers are those of the dialog files. The loader refuses a node of any other number.
enum class NodeType {
  message,
  plot_key_checker,
  plot_key_setter,
  topic_start,
  reputation_checker,
  reputation_setter,  // 5
  plot_blocker_stars,
  level_list_unlock,
  incoming_call,
  plot_blocker_list_complete,
  delay,  // 10
  time_delay,
  end_game,
  call_player,
};

// An answer stays locked until the character's reputation is above the value.
struct ReputationLock {
  std::string actor_name;
  double value = 0;
};

// Where a topic jump leads: a tab's number and a node's short name.
struct TopicStart {
  int tab_id = 0;
  std::string name;
};

// One node of a tab's dialog graph. Each type reads only its own fields.
struct PlotNode {
  std::string tab_name;
  int id = 0;
  NodeType type = NodeType::message;
  std::string short_name;
  std::string actor_name;
  // Where the node stands in the authoring tool.
  double editor_x = 0;

  // Messages.
  std::string text;
  int relationships_action = 0;
  std::optional<ReputationLock> reputation_lock;
  // Plot keys.
  std::string key_name;
  bool is_true = false;
  // Reputation tests and setters.
  double relationship_value = 0;
  bool is_more_than = false;
  // Jumps, gates and level groups.
  TopicStart topic_start;
  int stars_count = 0;
  int list_number = 0;
  // Calls.
  std::string call_name;
  std::string call_number;
  // Seconds.
  double delay_value = 0;
  double time_delay_value = 0;

  // The ends of the links that leave the node: those from socket 2 first, then in link order. An entry of either
  // list is null where the link names no node.
  std::vector<const PlotNode*> next;
  // The beginnings of the links that end here, in link order.
  std::vector<const PlotNode*> previous;

  NodeAddress address() const { return {tab_name, id}; }
  bool is_message() const { return type == NodeType::message; }
  bool is_player() const { return is_message() && actor_name == kPlayer; }
  // Null when there is none.
  const PlotNode* next_node(std::size_t index = 0) const { return index < next.size() ? next[index] : nullptr; }
};

inline bool message_is_has_next_message(const PlotNode& node) { return !node.next.empty(); }
// The beginning of the last link that ends at the node; null at the start of a branch.
inline const PlotNode* message_get_previous_message(const PlotNode& node) {
  return node.previous.empty() ? nullptr : node.previous.back();
}
// A node that shows nothing and lets the story straight through.
bool message_is_pass(const PlotNode& node);

}  // namespace story
