/*
 * Defines where play can go from a node and walks the story by that rule. successors() gives a
 * single step, reached_from() repeats it until nothing new turns up, and main_story() puts the
 * nodes reached from the start in a fixed order. The nodes returned are pointers into the given
 * database, so they last only while its tabs stay in place.
 */
#include "story/plot_graph.h"

#include <fmt/core.h>

#include <algorithm>

#include "story/contact_request.h"
#include "story/dialogue_controller.h"
#include "story/side_dialogs.h"

namespace story {

std::string dialog_file(std::string_view tab_name) { return fmt::format("plot/{}.dialog", tab_name); }

std::string node_place(const PlotNode& node) { return fmt::format("{} {}", node.tab_name, node.id); }

PlotFault node_fault(const PlotNode& node, std::string fault) {
  return {dialog_file(node.tab_name), node_place(node), std::move(fault)};
}

const PlotNode* jump_target(const PlotDatabase& story, const PlotNode& node) {
  const PlotTab* tab = story.find_tab(node.topic_start.tab_id);
  return tab ? tab->find_named(node.topic_start.name) : nullptr;
}

std::vector<const PlotNode*> successors(const PlotDatabase& story, const PlotNode& node) {
  // A jump goes to its target alone: links drawn from it are not followed, and without a target it
  // has no successors.
  if (node.type == NodeType::topic_start) {
    const PlotNode* target = jump_target(story, node);
    return target ? std::vector{target} : std::vector<const PlotNode*>{};
  }
  std::vector<const PlotNode*> ahead;
  // Links that name no node leave nulls in next; dropping them lets callers dereference each
  // result.
  std::ranges::copy_if(node.next, std::back_inserter(ahead), [](const PlotNode* next) { return next != nullptr; });
  // Where the story asks for a contact, it goes on in the chat that the contact opens.
  for (const ContactEncounter& contact : kContactEncounters) {
    if (node.tab_name != kGeneralTab || node.id != contact.node_id) continue;
    if (const PlotNode* opened = story.find(contact.tab_name, 1)) ahead.push_back(opened);
  }
  return ahead;
}

std::unordered_set<const PlotNode*> reached_from(const PlotDatabase& story, std::vector<const PlotNode*> todo) {
  std::unordered_set<const PlotNode*> reached(todo.begin(), todo.end());
  while (!todo.empty()) {
    const PlotNode* node = todo.back();
    todo.pop_back();
    for (const PlotNode* ahead : successors(story, *node)) {
      // Only a node seen for the first time is queued, so the walk ends even when the story has
      // loops.
      if (reached.insert(ahead).second) todo.push_back(ahead);
    }
  }
  return reached;
}

const PlotNode* story_start(const PlotDatabase& story) { return story.find(start_tab_name, start_message_id.node); }

std::vector<const PlotNode*> side_entries(const PlotDatabase& story) {
  std::vector<const PlotNode*> entries;
  for (const DialogSlot& slot : kDialogSlots) {
    if (const PlotNode* node = story.find(slot.tab_name, slot.msg_id)) entries.push_back(node);
  }
  return entries;
}

std::vector<const PlotNode*> main_story(const PlotDatabase& story) {
  const PlotNode* start = story_start(story);
  if (!start) return {};
  const auto reached = reached_from(story, {start});
  std::vector<const PlotNode*> nodes;
  // The set has no dependable order, so the tabs are walked instead, and faults found along this
  // list come out in the same order each time.
  for (const PlotTab& tab : story.tabs) {
    for (const PlotNode& node : tab.nodes()) {
      if (reached.contains(&node)) nodes.push_back(&node);
    }
  }
  return nodes;
}

}  // namespace story
