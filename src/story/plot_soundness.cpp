#include "story/plot_soundness.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "runtime/audio.h"
#include "story/cast.h"
#include "story/plot_graph.h"
#include "story/plot_rules.h"

namespace story {
namespace {

constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();

std::string_view type_name(NodeType type) {
  constexpr std::array<std::string_view, 14> kNames{
      "message",         "plot key test",     "plot key setter", "jump",
      "reputation test", "reputation setter", "stars gate",      "level group unlock",
      "incoming call",   "level group gate",  "delay",           "wait",
      "ending",          "required call"};
  return kNames.at(static_cast<std::size_t>(type));
}

void check_links(const PlotTab& tab, PlotFaultList& faults) {
  for (const PlotLink& link : tab.links()) {
    for (const int id : {link.begin_node_id, link.end_node_id}) {
      if (tab.find(id)) continue;
      faults.push_back({dialog_file(tab.name()), fmt::format("{} {}", tab.name(), link.begin_node_id),
                        fmt::format("a link from {} to {} names {}, which the tab lacks", link.begin_node_id,
                                    link.end_node_id, id)});
    }
  }
}

void check_next_nodes(const PlotNode& node, PlotFaultList& faults) {
  if (std::optional<std::string> fault = next_count_fault(node, next_count_needed(node.type))) {
    faults.push_back(node_fault(node, std::move(*fault)));
    return;
  }
  // The node after the call comes as a chat of its own. A link to no node is a fault of its own.
  const PlotNode* after = node.next_node();
  if (node.type == NodeType::call_player && after && !after->is_message()) {
    faults.push_back(node_fault(node, "a required call must be followed by a message"));
  }
}

// Where the first of a message's next nodes is an answer, all of them are offered, and the answer area holds two.
void check_answers_after(const PlotNode& node, PlotFaultList& faults) {
  if (!node.is_message() || message_is_pass(node)) return;
  const PlotNode* first = node.next_node();
  if (!first || !first->is_player() || node.next.size() <= kMostAnswers) return;
  faults.push_back(node_fault(node, fmt::format("{} answers; at most {}", node.next.size(), kMostAnswers)));
}

void check_jump(const PlotDatabase& story, const PlotNode& node, PlotFaultList& faults) {
  const PlotTab* tab = story.find_tab(node.topic_start.tab_id);
  if (!tab) {
    faults.push_back(
        node_fault(node, fmt::format("the jump names tab {}, which the project lacks", node.topic_start.tab_id)));
  } else if (!tab->find_named(node.topic_start.name)) {
    faults.push_back(node_fault(
        node, fmt::format("the jump names \"{}\" of {}, which no nodes carry", node.topic_start.name, tab->name())));
  }
}

// A character that the cast lacks speaks with no name and a blank face, and is known to no other screen.
void check_cast(const PlotNode& node, PlotFaultList& faults) {
  const bool names_actor =
      node.is_message() || node.type == NodeType::reputation_checker || node.type == NodeType::reputation_setter;
  if (names_actor && !node.is_player() && !is_character(node.actor_name)) {
    faults.push_back(node_fault(node, fmt::format("\"{}\" is no character of the cast", node.actor_name)));
  }
  if (node.reputation_lock && !is_character(node.reputation_lock->actor_name)) {
    faults.push_back(node_fault(node, fmt::format("the answer is locked by \"{}\", no character of the cast",
                                                  node.reputation_lock->actor_name)));
  }
}

bool is_unlocked_answer(const PlotNode* node) { return node && node->is_player() && !node->reputation_lock; }

// While the reputation is below the lock, a tap on the answer only explains the lock: the player needs another way on.
void check_lock(const PlotNode& answer, PlotFaultList& faults) {
  if (!answer.is_player() || !answer.reputation_lock) return;
  const bool has_open_one = std::ranges::any_of(answer.previous, [](const PlotNode* previous) {
    return previous && previous->is_message() && std::ranges::any_of(previous->next, is_unlocked_answer);
  });
  if (has_open_one) return;
  faults.push_back(node_fault(answer, "a locked answer is offered without an unlocked one beside it"));
}

// The call rings with its recording; without one the story goes no further.
void check_recording(const PlotNode& node, PlotFaultList& faults) {
  const std::string name = "snd_" + node.call_name;
  if (runtime::sound_named(name)) return;
  faults.push_back(node_fault(
      node, fmt::format("the call's recording \"{}\" is missing or no Ogg Vorbis sound: the call never rings", name)));
}

}  // namespace

NextCount next_count_needed(NodeType type) {
  using enum NodeType;
  if (type == reputation_checker) return {2, 2};
  // These hold the story until something happens, and then go on.
  const bool goes_on = type == plot_blocker_stars || type == plot_blocker_list_complete || type == incoming_call ||
                       type == time_delay || type == call_player;
  return {goes_on ? 1U : 0U, kAny};
}

std::optional<std::string> next_count_fault(const PlotNode& node, NextCount count) {
  const auto [least, most] = count;
  const std::size_t next = node.next.size();
  if (next >= least && next <= most) return std::nullopt;
  if (most == 0) return fmt::format("a {} has no next node, but {} links leave it", type_name(node.type), next);
  // A count that may be anything above the least says so as if it were the one count.
  if (least == most || (next < least && most == kAny)) {
    return fmt::format("a {} needs {} next node{}, not {}", type_name(node.type), least, least == 1 ? "" : "s", next);
  }
  return fmt::format("a {} has {} to {} next nodes, not {}", type_name(node.type), least, most, next);
}

bool is_character(std::string_view key) { return characters_find(key) && !key.starts_with("T_"); }

std::vector<PlotFault> plot_soundness_faults(const PlotDatabase& story) {
  PlotFaultList faults;
  for (const PlotTab& tab : story.tabs) {
    check_links(tab, faults);
    for (const PlotNode& node : tab.nodes()) {
      check_node_values(node, faults);
      check_next_nodes(node, faults);
      check_answers_after(node, faults);
      check_cast(node, faults);
      check_lock(node, faults);
      if (node.type == NodeType::topic_start) check_jump(story, node, faults);
      if (node.type == NodeType::incoming_call) check_recording(node, faults);
    }
  }
  check_loops(story, faults);
  check_paths(story, faults);
  return faults;
}

}  // namespace story
