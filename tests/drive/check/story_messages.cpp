/*
 * Looks for message nodes that the chat would not play as written, and names the pictures, videos
 * and call sounds that the story needs. One walk over the nodes of every tab checks the answers
 * and adds the assets to the map, which check_assets tests later. A second step follows the push
 * and contact tables and the nodes that hand over a message. Faults are only collected, so a bad
 * node does not stop the walk.
 */
#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "drive/check/story.h"
#include "runtime/sprite.h"
#include "story/chat_message.h"
#include "story/contact_request.h"
#include "story/photos.h"
#include "story/plot_soundness.h"
#include "story/side_dialogs.h"

namespace drive {
using story::MessageKind;
using story::NodeType;
using story::PlotDatabase;
using story::PlotNode;
namespace {

using story::kMostAnswers;
// Against a loop, which is reported on its own.
constexpr int kLongestLookBack = 1000;

// Answers that play passes over, or offers among other nodes. The game refuses more than it can offer.
void check_answers_after(const PlotNode& node, Faults& faults) {
  if (!node.is_message()) return;
  // A null next node is no answer but still counts in next.size(), so it makes a full set of
  // answers look mixed.
  const auto answers = std::ranges::count_if(node.next, [](const PlotNode* next) { return next && next->is_player(); });
  const bool offers_all = node.next_node() && node.next_node()->is_player() && !story::message_is_pass(node);
  if (offers_all && node.next.size() > kMostAnswers) return;
  // With two next nodes, no answer among them leaves the second unplayed, one answer is a mix, and
  // two are a fault only after a node that passes the story through.
  if (answers == 0 && node.next.size() > 1) {
    add_fault(faults, node, fmt::format("{} next nodes, but only the first is played", node.next.size()));
  } else if (answers > 0 && std::cmp_not_equal(answers, node.next.size())) {
    add_fault(faults, node, "answers and other nodes follow the message together");
  } else if (answers > 1 && story::message_is_pass(node)) {
    // The story runs straight on to the first, which is offered alone.
    add_fault(faults, node, "two answers after a node that only passes the story through");
  }
}

void check_answer(const PlotNode& answer, Faults& faults) {
  if (story::message_get_number_of_sub_messages(answer) != 1) {
    add_fault(faults, answer, "an answer has more than one part");
  }
  if (answer.relationships_action == 0) return;
  // The change goes to whoever spoke last, before the player's own lines.
  const PlotNode* before = story::message_get_previous_message(answer);
  // Steps back over the player's lines and over nodes that are no messages until another speaker's
  // line turns up. The limit of 1000 steps ends the walk when such nodes form a ring.
  for (int steps = 0; before && (!before->is_message() || before->is_player()) && steps < kLongestLookBack; ++steps) {
    before = story::message_get_previous_message(*before);
  }
  // The walk may have run out of nodes, hit the limit or stopped at a speaker who is no character,
  // so each case is tested here.
  if (!before || !before->is_message() || before->is_player() || !story::is_character(before->actor_name)) {
    add_fault(faults, answer, "the answer changes reputation, but follows no character's line");
  }
}

// A message that comes as a chat of its own, by a push or when a gate opens, shows its first part in the list.
void check_delivered(const PlotNode& node, std::string_view how, Faults& faults) {
  if (!node.is_message() || node.is_player() || story::message_is_pass(node)) {
    add_fault(faults, node, fmt::format("{} delivers this node, which is no character's message", how));
    return;
  }
  // front() needs message_split to give at least one part.
  const MessageKind first = part_kind(story::message_split(node.text).front().text);
  if (first == MessageKind::pause || first == MessageKind::file) {
    add_fault(faults, node, fmt::format("{} delivers this message, whose first part is a pause or a file", how));
  }
}

void check_deliveries(const PlotDatabase& story, Faults& faults) {
  for (const story::DialogSlot& slot : story::kDialogSlots) {
    // The node that asks for the push and the node it quotes are looked up apart, so one slot can
    // give two faults.
    if (!story.find(slot.encounter_tab, slot.encounter_id)) {
      faults.add(dialog_file(slot.encounter_tab), fmt::format("{} {}", slot.encounter_tab, slot.encounter_id),
                 "entering this node asks for a push, but the tab lacks it");
    }
    const PlotNode* node = story.find(slot.tab_name, slot.msg_id);
    if (!node) {
      faults.add(dialog_file(slot.tab_name), fmt::format("{} {}", slot.tab_name, slot.msg_id),
                 "a push quotes this node, which the tab lacks");
    } else {
      check_delivered(*node, "a push", faults);
    }
  }
  for (const story::ContactEncounter& contact : story::kContactEncounters) {
    const PlotNode* node = story.find(contact.tab_name, 1);
    if (!node) {
      faults.add(dialog_file(contact.tab_name), fmt::format("{} 1", contact.tab_name),
                 "adding the contact opens this chat at node 1, which the tab lacks");
    } else if (!node->is_message() || story::message_get_number_of_sub_messages(*node) != 1) {
      add_fault(faults, *node, "adding the contact opens the chat here, which must be a message of one part");
    }
  }
  for (const story::PlotTab& tab : story.tabs) {
    for (const PlotNode& node : tab.nodes()) {
      using enum NodeType;
      const bool delivers = node.type == plot_blocker_stars || node.type == plot_blocker_list_complete ||
                            node.type == time_delay || node.type == call_player;
      const PlotNode* next = node.next_node();
      // A missing next node or one of another type is passed over here; only a message counts as
      // delivered.
      if (delivers && next && next->is_message()) check_delivered(*next, "the node before", faults);
    }
  }
}

void name_pictures(const PlotNode& node, NamedAssets& assets, Faults& faults) {
  for (const story::MessagePart& part : story::message_split(node.text)) {
    const MessageKind kind = part_kind(part.text);
    if (kind != MessageKind::photo && kind != MessageKind::video) continue;
    const bool is_video = kind == MessageKind::video;
    // The dereference holds because part_kind gave this kind only after the same call on the same
    // text had found something.
    const std::string name =
        is_video ? *story::message_text_get_video(part.text) : *story::message_text_get_photo(part.text);
    const auto table_name = story::photo_find_name(name);
    if (!table_name) {
      add_fault(faults, node, fmt::format("the picture \"{}\" is not in the photo table", name));
      continue;
    }
    // The file name is built from the name that the table gives back, not from the one in the
    // text. A video needs both its preview and its clip.
    assets.add(AssetKind::picture, story::photo_file(*table_name, is_video), node_place(node));
    if (is_video) assets.add(AssetKind::video, fmt::format("videos/{}.ogv", *table_name), node_place(node));
  }
}

}  // namespace

MessageKind part_kind(std::string_view text) {
  // The first match wins, so a text that fits both video and photo counts as a video. Plain text
  // is what remains when nothing matches.
  if (story::message_text_get_empty(text)) return MessageKind::pause;
  if (story::message_text_get_file(text)) return MessageKind::file;
  if (story::message_text_get_video(text)) return MessageKind::video;
  if (story::message_text_get_photo(text)) return MessageKind::photo;
  if (story::message_text_get_group(text)) return MessageKind::group_notice;
  return MessageKind::text;
}

void check_story_messages(const PlotDatabase& story, NamedAssets& assets, Faults& faults) {
  for (const story::PlotTab& tab : story.tabs) {
    for (const PlotNode& node : tab.nodes()) {
      check_answers_after(node, faults);
      if (node.is_player()) check_answer(node, faults);
      if (node.is_message()) name_pictures(node, assets, faults);
      if (node.type == NodeType::incoming_call) {
        // A call_name of x asks for the sound snd_x, without folder or extension, as the asset map
        // expects.
        assets.add(AssetKind::sound, "snd_" + node.call_name, node_place(node));
      }
    }
  }
  check_deliveries(story, faults);
}

}  // namespace drive
