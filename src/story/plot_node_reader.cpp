/*
 * Turns one entry of a dialog file into a PlotNode. The members common to all types are read
 * first, then the type number decides whether a character is required and which further members
 * are read. A missing or mistyped value is noted as a fault and replaced by zero, false or an
 * empty text, so a node always comes back and the caller has to consult the fault list before
 * using it.
 */
#include <fmt/core.h>

#include "story/plot_reading.h"

namespace story {
namespace {

using enum Need;

// This must name the enumerator with the highest number, now 13; a type added after it is refused
// until this line follows.
constexpr int kLastNodeType = static_cast<int>(NodeType::call_player);

// The speaker of a message, and the character whose reputation a reputation node tests or sets.
bool names_actor(NodeType type) {
  return type == NodeType::message || type == NodeType::reputation_checker || type == NodeType::reputation_setter;
}

void read_message(const PlotFields& fields, PlotNode& node) {
  // A line without a change changes nothing.
  node.relationships_action = fields.whole("relationships_action", optional).value_or(0);
  // The member's presence alone makes the lock; its value is not read.
  if (!fields.has("is_locked_by_reputation")) return;
  const std::optional<std::string> actor = fields.text("reputation_locker_actor_name", required);
  const std::optional<double> value = fields.number("reputation_locker_value", required);
  node.reputation_lock = {actor.value_or(""), value.value_or(0)};
}

void read_topic_start(const PlotFields& fields, PlotNode& node) {
  const std::optional<PlotFields> target = fields.object("topic_start", required);
  // object() has already noted the fault, and the target stays at tab 0 with an empty name.
  if (!target) return;
  node.topic_start = {target->whole("tab_id", required).value_or(0), target->text("name", required).value_or("")};
}

void read_keys_of_type(const PlotFields& fields, PlotNode& node) {
  switch (node.type) {
    case NodeType::message: read_message(fields, node); break;
    // A setter needs the value and the key name, so it falls into the checker's case, which reads
    // the name alone.
    case NodeType::plot_key_setter: node.is_true = fields.truth("is_true", required).value_or(false); [[fallthrough]];
    case NodeType::plot_key_checker: node.key_name = fields.text("key_name", required).value_or(""); break;
    case NodeType::topic_start: read_topic_start(fields, node); break;
    case NodeType::reputation_checker:
      // Here the checker has the extra member: it reads the direction of its comparison, then
      // shares the setter's value.
      node.is_more_than = fields.truth("is_more_than", required).value_or(false);
      [[fallthrough]];
    case NodeType::reputation_setter:
      node.relationship_value = fields.number("relationship_value", required).value_or(0);
      break;
    case NodeType::plot_blocker_stars: node.stars_count = fields.whole("stars_count", required).value_or(0); break;
    case NodeType::level_list_unlock: node.list_number = fields.whole("list_number", required).value_or(0); break;
    case NodeType::incoming_call: node.call_name = fields.text("call_name", required).value_or(""); break;
    case NodeType::delay: node.delay_value = fields.number("delay_value", required).value_or(0); break;
    case NodeType::time_delay: node.time_delay_value = fields.number("time_delay_value", required).value_or(0); break;
    case NodeType::call_player: node.call_number = fields.text_or_number("call_number", required).value_or(""); break;
    // These two have no members of their own. They are listed in place of a default label so that
    // compilers which check switches over enums can point out a new type without a case.
    case NodeType::plot_blocker_list_complete:
    case NodeType::end_game: break;
  }
}

}  // namespace

PlotNode read_plot_node(const PlotFields& fields, int id) {
  PlotNode node;
  node.id = id;
  node.short_name = fields.text("short_name", optional).value_or("");
  if (const std::optional<PlotFields> editor = fields.object("for_editor_only", optional)) {
    node.editor_x = editor->number("x", optional).value_or(0);
  }
  // Any node may carry a text; a message without one is a single part.
  node.text = fields.text("text", optional).value_or("");
  const std::optional<int> code = fields.whole("type_of_node", required);
  // The range is checked before the cast below: 13 passes, while 14 and -1 are refused. A missing
  // number gets no second fault, as whole() has noted it.
  const bool is_known = code && *code >= 0 && *code <= kLastNodeType;
  if (code && !is_known) {
    fields.fault(fmt::format("\"type_of_node\" is {}, which is no node type (0 to {})", *code, kLastNodeType));
  }
  if (is_known) node.type = static_cast<NodeType>(*code);
  // Any node may name a character; those that test or change one, or speak, must.
  node.actor_name = fields.text("actor_name", is_known && names_actor(node.type) ? required : optional).value_or("");
  // With an unknown type the node keeps its default, message, so this call is skipped to avoid
  // faults about members the entry was never meant to have.
  if (is_known) read_keys_of_type(fields, node);
  return node;
}

}  // namespace story
