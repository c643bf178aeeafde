/*
 * Carries messages between the story and the open chat, and keeps the saved record in step. A
 * delivered message is noted as the current position, typed for a counted time, pushed as a bubble
 * and then reported back to the story; a player's answer goes straight to a bubble. track_index_
 * runs through all of this: delivery and push move it, and each save writes it out. The message
 * being typed is held in typing_message_, which is empty at other times.
 */
#include "core/debug.h"
#include "core/sounds.h"
#include "messenger/answers/answer_area.h"
#include "messenger/chat/chat_view.h"
#include "messenger/chat/history.h"
#include "runtime/clock.h"
#include "runtime/diagnostics.h"
#include "shell/tutorial.h"
#include "story/interpreter.h"
#include "story/plot_database.h"
#include "story/pump.h"

// The open chat as the story sees it: from the pump, through typing and a bubble, to the save.
namespace messenger {

using namespace runtime;
using story::ChatMessage;
using story::FullId;

void o_chat_message_list::resume_story() {
  const std::optional<FullId> position = chat_resume_position(row_.record);
  const story::PlotNode* node = position ? story::message_get_by_id(current_tab_name(), position->node) : nullptr;
  if (!node) return;
  track_index_ = *position;
  // The story's very first message is never delivered or typed: it enters the history here.
  if (!row_.is_saved && node->relationships_action != 0) {
    chat_set_track(*position);
    story::dialog_apply_reputation(*node);
  }
  story::dialog_resume(*node, *position);
}

void o_chat_message_list::on_delivery(const story::PlotNode& node, FullId message_id, std::optional<int> previous) {
  answers_->chat_answers_clear();
  // A message for another chat only changes the label of the header button; the position and
  // bubbles of this chat stay untouched.
  if (node.tab_name != current_tab_name()) {
    if (header_buttons_.left) header_buttons_.left->label = "%chat_1_new_message%";
    return;
  }
  // A save from the screen, before the message has a bubble, must not lose it.
  track_index_ = {message_id.node, message_id.part, true};
  // With no previous node the stamp is empty, and the next layout has no new-messages line.
  conversation_.set_last_message_stamp(previous);
  follow_bottom();
  story::dialog_process_delivery(node, message_id.part);
}

bool o_chat_message_list::is_ready_for_message() const {
  return !typing_message_ && !answers_->is_message_was_sended() &&
         !conversation_.any_bubble(&o_chat_message::is_uploading);
}

void o_chat_message_list::chat_message_typing(ChatMessage message) {
  typing_duration_ = story::typing_frames(message);
  typing_.nrs_typing_begin(message);
  // The message is moved away last, because the two steps above still read it.
  typing_message_ = std::move(message);
  follow_bottom();
}

void o_chat_message_list::count_typing_down() {
  // A duration of 3 ends on the third call, and one of 0 on the first. The count goes on falling
  // while nothing is typed, which does no harm because the next message sets it anew.
  if (--typing_duration_ > 0 || !typing_message_) return;
  const ChatMessage message = std::move(*typing_message_);
  // Emptied before the story hears of the message, so that is_ready_for_message no longer counts
  // it as being typed.
  typing_message_.reset();
  if (message.kind != story::MessageKind::pause) {
    chat_message_push(message, Entrance::fading_in);
    core::sound_message_receiving();
    conversation_.lay_out();
  }
  typing_.nrs_typing_end();
  follow_bottom();
  // A pause is reported too, though it gets no bubble. The call comes last, so that nothing here
  // can undo what the story starts from it.
  story::dialog_message_played(message);
}

o_chat_message& o_chat_message_list::push_answer(ChatMessage answer) {
  conversation_.hide_delivery_statuses();
  // The time is noted before the push, because the push saves the record with this map in it and
  // the answer is moved away there.
  map_of_chat_messages_time_[answer.full_id()] = local_now();
  o_chat_message& bubble = chat_message_push(std::move(answer), Entrance::sent);
  if (shows_delivery_status()) bubble.reserve_status_line();
  follow_bottom();
  return bubble;
}

o_chat_message& o_chat_message_list::chat_message_push(ChatMessage message, Entrance entrance) {
  track_index_ = message.full_id();
  // Part 0 means that the message has no part of its own, and the tutorial is then given none.
  const std::optional<int> part = track_index_.part > 0 ? std::optional(track_index_.part) : std::nullopt;
  shell::tutorial_chat_check(current_tab_name(), track_index_.node, part);
  o_chat_message& bubble = conversation_.nrs_chat_push_message(std::move(message), entrance);
  // The save reads the messages back from the bubbles, so it has to follow the push.
  save_record(local_now());
  return bubble;
}

void o_chat_message_list::chat_answers_new_answers(std::vector<ChatMessage> answers) {
  answers_->chat_answers_new_answers(std::move(answers));
}

void o_chat_message_list::set_wait_answer(bool is_waiting) { answers_->set_wait_answer(is_waiting); }

void o_chat_message_list::mark_new_messages() {
  const SenderGroup* last = conversation_.last_group();
  if (!last) return;
  conversation_.set_last_message_stamp(last->last().message().node->id);
  follow_bottom();
}

void o_chat_message_list::chat_set_track(FullId track) {
  track_index_ = track;
  core::log("TRACK", current_tab_name(), track.text());
  chat_record_edit(current_tab_name(), RecordPlace::keep, [&](ChatRecord& record) {
    record.track = track;
    // The start chat may get its record here, before its first save.
    if (record.messages.empty()) record.messages = row_.record.messages;
  });
}

// Leaves the stored time of the last message alone, so the silence that chat_add_date_line
// measures runs from a message and not from a save.
void o_chat_message_list::chat_save() { save_record(std::nullopt); }

void o_chat_message_list::save_record(std::optional<Datetime> last_message_time) {
  debug_output("chat saved");
  // Without bubbles the list of entries would be empty and would overwrite the saved messages.
  if (conversation_.groups().empty()) return;
  chat_record_edit(current_tab_name(), RecordPlace::keep, [&](ChatRecord& record) {
    record.track = track_index_;
    record.messages = conversation_.shown_entries();
    record.chat_messages_time = map_of_chat_messages_time_;
    if (last_message_time) record.last_message_time = last_message_time;
  });
}

}  // namespace messenger
