#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "drive/check/story.h"
#include "story/contact_request.h"
#include "story/dialogue_controller.h"
#include "story/side_dialogs.h"

namespace drive {
using story::NodeType;
using story::PlotDatabase;
using story::PlotNode;
namespace {

// How many next nodes a node of each type may have.
struct NextCount {
  std::size_t least;
  std::size_t most;
};

NextCount next_count(NodeType type) {
  switch (type) {
    // How many answers may follow is the answers' business.
    case NodeType::message: return {0, std::numeric_limits<std::size_t>::max()};
    case NodeType::plot_key_checker: return {1, 2};
    case NodeType::reputation_checker: return {2, 2};
    case NodeType::topic_start:
    case NodeType::end_game: return {0, 0};
    case NodeType::plot_blocker_stars:
    case NodeType::plot_blocker_list_complete:
    case NodeType::incoming_call:
    case NodeType::time_delay:
    case NodeType::call_player: return {1, 1};
    case NodeType::plot_key_setter:
    case NodeType::reputation_setter:
    case NodeType::level_list_unlock:
    case NodeType::delay: break;
  }
  return {0, 1};
}

std::string_view type_name(NodeType type) {
  constexpr std::array<std::string_view, 14> kNames{
      "message",         "plot key test",     "plot key setter", "jump",
      "reputation test", "reputation setter", "stars gate",      "level group unlock",
      "incoming call",   "level group gate",  "delay",           "wait",
      "ending",          "required call"};
  return kNames.at(static_cast<std::size_t>(type));
}

void check_links(const story::PlotTab& tab, Faults& faults) {
  for (const story::PlotLink& link : tab.links()) {
    for (const int id : {link.begin_node_id, link.end_node_id}) {
      if (tab.find(id)) continue;
      faults.add(
          dialog_file(tab.name()), fmt::format("{} {}", tab.name(), link.begin_node_id),
          fmt::format("a link from {} to {} names {}, which the tab lacks", link.begin_node_id, link.end_node_id, id));
    }
  }
}

void check_next_nodes(const PlotNode& node, Faults& faults) {
  const auto [least, most] = next_count(node.type);
  const std::size_t count = node.next.size();
  if (count >= least && count <= most) {
    if (node.type == NodeType::call_player && !node.next_node()->is_message()) {
      add_fault(faults, node, "a required call must be followed by a message");
    }
    return;
  }
  if (most == 0) {
    add_fault(faults, node, fmt::format("a {} has no next node, but {} links leave it", type_name(node.type), count));
  } else if (least == most) {
    add_fault(
        faults, node,
        fmt::format("a {} needs {} next node{}, not {}", type_name(node.type), least, least == 1 ? "" : "s", count));
  } else {
    add_fault(faults, node,
              fmt::format("a {} has {} to {} next nodes, not {}", type_name(node.type), least, most, count));
  }
}

void check_jump(const PlotDatabase& story, const PlotNode& node, Faults& faults) {
  const story::PlotTab* tab = story.find_tab(node.topic_start.tab_id);
  if (!tab) {
    add_fault(faults, node, fmt::format("the jump names tab {}, which the project lacks", node.topic_start.tab_id));
    return;
  }
  const auto named = std::ranges::count(tab->nodes(), node.topic_start.name, &PlotNode::short_name);
  if (named == 1) return;
  add_fault(faults, node,
            fmt::format("the jump names \"{}\" of {}, which {} nodes carry", node.topic_start.name, tab->name(),
                        named == 0 ? "no" : std::to_string(named)));
}

// Every loop shows as a link that leads back to a node whose walk is not finished.
void check_loops(const PlotDatabase& story, Faults& faults) {
  enum class Walk { open, done };
  std::unordered_map<const PlotNode*, Walk> walked;
  struct Frame {
    const PlotNode* node;
    std::vector<const PlotNode*> ahead;
    std::size_t next = 0;
  };
  for (const story::PlotTab& tab : story.tabs) {
    for (const PlotNode& root : tab.nodes()) {
      if (walked.contains(&root)) continue;
      std::vector<Frame> stack{{&root, successors(story, root)}};
      walked[&root] = Walk::open;
      while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next == top.ahead.size()) {
          walked[top.node] = Walk::done;
          stack.pop_back();
          continue;
        }
        const PlotNode* ahead = top.ahead[top.next++];
        const auto seen = walked.find(ahead);
        if (seen == walked.end()) {
          walked[ahead] = Walk::open;
          stack.push_back({ahead, successors(story, *ahead)});
        } else if (seen->second == Walk::open) {
          add_fault(faults, *top.node, fmt::format("a loop: it leads back to {}", node_place(*ahead)));
        }
      }
    }
  }
}

std::unordered_set<const PlotNode*> reached_from(const PlotDatabase& story, std::vector<const PlotNode*> todo) {
  std::unordered_set<const PlotNode*> reached(todo.begin(), todo.end());
  while (!todo.empty()) {
    const PlotNode* node = todo.back();
    todo.pop_back();
    for (const PlotNode* ahead : successors(story, *node)) {
      if (reached.insert(ahead).second) todo.push_back(ahead);
    }
  }
  return reached;
}

// Only the first node of a part that nothing reaches is named: the rest follow from it.
void check_reachability(const PlotDatabase& story, Faults& faults) {
  std::vector<const PlotNode*> entries = side_entries(story);
  if (const PlotNode* start = story_start(story)) entries.push_back(start);
  const auto reached = reached_from(story, entries);
  std::unordered_set<const PlotNode*> jumped_to;
  for (const story::PlotTab& tab : story.tabs) {
    for (const PlotNode& node : tab.nodes()) {
      if (const PlotNode* target = node.type == NodeType::topic_start ? jump_target(story, node) : nullptr) {
        jumped_to.insert(target);
      }
    }
  }
  for (const story::PlotTab& tab : story.tabs) {
    for (const PlotNode& node : tab.nodes()) {
      if (reached.contains(&node) || !node.previous.empty() || jumped_to.contains(&node)) continue;
      const std::size_t after = reached_from(story, {&node}).size() - 1;
      add_fault(faults, node,
                fmt::format("nothing reaches this node (not the start, a contact, a push, a link or a jump){}",
                            after > 0 ? fmt::format(", nor the {} after it", after) : ""));
    }
  }
}

void check_endings(const PlotDatabase& story, Faults& faults) {
  for (const PlotNode* node : main_story(story)) {
    if (node->type == NodeType::end_game) continue;
    if (successors(story, *node).empty()) {
      add_fault(faults, *node, "the story stops here without an ending");
    } else if (node->type == NodeType::plot_key_checker && node->next.size() == 1) {
      add_fault(faults, *node,
                fmt::format("when \"{}\" is false the story stops here without an ending", node->key_name));
    }
  }
}

}  // namespace

std::string dialog_file(std::string_view tab_name) { return fmt::format("plot/{}.dialog", tab_name); }

std::string node_place(const PlotNode& node) { return fmt::format("{} {}", node.tab_name, node.id); }

void add_fault(Faults& faults, const PlotNode& node, std::string_view fault) {
  faults.add(dialog_file(node.tab_name), node_place(node), fault);
}

const PlotNode* jump_target(const PlotDatabase& story, const PlotNode& node) {
  const story::PlotTab* tab = story.find_tab(node.topic_start.tab_id);
  return tab ? tab->find_named(node.topic_start.name) : nullptr;
}

std::vector<const PlotNode*> successors(const PlotDatabase& story, const PlotNode& node) {
  if (node.type == NodeType::topic_start) {
    const PlotNode* target = jump_target(story, node);
    return target ? std::vector{target} : std::vector<const PlotNode*>{};
  }
  std::vector<const PlotNode*> ahead;
  std::ranges::copy_if(node.next, std::back_inserter(ahead), [](const PlotNode* next) { return next != nullptr; });
  // Where the story asks for a contact, it goes on in the chat that the contact opens.
  for (const story::ContactEncounter& contact : story::kContactEncounters) {
    if (node.tab_name != story::kGeneralTab || node.id != contact.node_id) continue;
    if (const PlotNode* opened = story.find(contact.tab_name, 1)) ahead.push_back(opened);
  }
  return ahead;
}

const PlotNode* story_start(const PlotDatabase& story) {
  return story.find(story::start_tab_name, story::start_message_id.node);
}

std::vector<const PlotNode*> side_entries(const PlotDatabase& story) {
  std::vector<const PlotNode*> entries;
  for (const story::DialogSlot& slot : story::kDialogSlots) {
    if (const PlotNode* node = story.find(slot.tab_name, slot.msg_id)) entries.push_back(node);
  }
  return entries;
}

std::vector<const PlotNode*> main_story(const PlotDatabase& story) {
  const PlotNode* start = story_start(story);
  if (!start) return {};
  const auto reached = reached_from(story, {start});
  std::vector<const PlotNode*> nodes;
  for (const story::PlotTab& tab : story.tabs) {
    for (const PlotNode& node : tab.nodes()) {
      if (reached.contains(&node)) nodes.push_back(&node);
    }
  }
  return nodes;
}

void check_story_graph(const PlotDatabase& story, Faults& faults) {
  if (!story_start(story)) {
    faults.add(dialog_file(story::start_tab_name), "the story's first node, 1, is missing");
  }
  for (const story::PlotTab& tab : story.tabs) {
    check_links(tab, faults);
    for (const PlotNode& node : tab.nodes()) {
      check_next_nodes(node, faults);
      if (node.type == NodeType::topic_start) check_jump(story, node, faults);
    }
  }
  check_loops(story, faults);
  check_reachability(story, faults);
  check_endings(story, faults);
}

}  // namespace drive
