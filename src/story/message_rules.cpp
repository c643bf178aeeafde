#include <fmt/core.h>

#include <algorithm>

#include "core/debug.h"
#include "story/contact_request.h"
#include "story/interpreter.h"
#include "story/node_rules.h"
#include "story/pending_chat.h"
#include "story/plot_database.h"
#include "story/ports.h"
#include "story/pump.h"
#include "story/reputation.h"

namespace story {

namespace {

// Whether the node's reputation change is still to come.
enum class Reputation { due, applied };

void message_add_to_queue(const PlotNode& node, int first_part, Reputation reputation) {
  for (const MessagePart& part : message_split(message_get_shown_text(node))) {
    if (std::max(part.sub_index, 1) < first_part) continue;
    ChatMessage message = message_convert_to_chat_message(node, part);
    message.brings_reputation_change =
        reputation == Reputation::due && part.sub_index <= 1 && node.relationships_action != 0;
    pump().queue_of_messages.push_back(std::move(message));
  }
}

void offer(OpenChat& chat, const std::vector<const PlotNode*>& nodes) {
  core::assertion(nodes.size() <= kMostAnswers,
                  fmt::format("Number of answers should be 1 or 2! But number of answer = {}", nodes.size()));
  std::vector<ChatMessage> answers;
  for (const PlotNode* node : nodes) {
    if (!node) continue;
    plot_database().replace_text(*node, message_get_shown_text(*node));
    answers.push_back(message_convert_to_answer(*node));
  }
  chat.chat_answers_new_answers(std::move(answers));
}

// Lines up what follows a message: the player's answers, or a node for the pump.
void lead_on(OpenChat& chat, const PlotNode& node) {
  const PlotNode* next = node.next_node();
  if (next && next->is_player()) {
    offer(chat, node.next);
  } else {
    pump().next_dialog_message = next;
  }
}

// The chat in which the message plays. Null when that is closed, or the node only passes the story through.
OpenChat* enter(const PlotNode& node) {
  if (message_is_pass(node)) {
    release_pump(node.tab_name);
    run_next(node.next_node());
    return nullptr;
  }
  OpenChat* chat = open_chat_of(node.tab_name);
  if (!chat) return nullptr;
  contact_request_note_message(node);
  pump().next_dialog_message = nullptr;
  return chat;
}

void play(const PlotNode& node, int first_part, Reputation reputation) {
  OpenChat* chat = enter(node);
  if (!chat) return;
  if (node.is_player()) {
    chat->chat_set_track(FullId::pending(node.id));
    offer(*chat, {&node});
    return;
  }
  message_add_to_queue(node, first_part, reputation);
  lead_on(*chat, node);
}

// Goes on after a message that the chat already shows in full.
void continue_after(const PlotNode& node) {
  if (OpenChat* chat = enter(node)) lead_on(*chat, node);
}

}  // namespace

void run_message(const PlotNode& node) { play(node, 0, Reputation::due); }

void dialog_process_answer(const PlotNode& answer) { continue_after(answer); }

void dialog_process_delivery(const PlotNode& node, int first_part) {
  if (node.is_message()) {
    play(node, first_part, Reputation::applied);
  } else {
    dialog_process_message(node);
  }
}

void dialog_resume(const PlotNode& node, FullId track) {
  // The delivery will carry this chat on. Until then its position lies before a gate or call that is already passed.
  if (const auto& coming = new_pending_chat(); coming && coming->tab_name == node.tab_name) return;

  const bool is_inside_node = track.part > 0;
  if (is_inside_node && node.is_message() && !node.is_player()) {
    play(node, track.is_pending ? track.part : track.part + 1, Reputation::due);
  } else if (track.is_pending || (is_inside_node && !node.is_message())) {
    dialog_process_message(node);
  } else if (node.is_message()) {
    continue_after(node);
  } else if (node.type != NodeType::plot_key_checker) {
    run_next(node.next_node());
  }
}

void dialog_message_played(const ChatMessage& message) {
  pump_pause(duration_between_messages);
  if (!message.brings_reputation_change) return;
  // A pause is otherwise never saved, and would be played again with its change.
  OpenChat* chat = open_chat_of(message.node->tab_name);
  if (chat && message.kind == MessageKind::pause) chat->chat_set_track(message.full_id());
  dialog_apply_reputation(*message.node);
}

void dialog_apply_reputation(const PlotNode& node) {
  if (node.is_player() || message_is_pass(node)) return;
  reputation_apply(node.actor_name, node.relationships_action);
}

}  // namespace story
