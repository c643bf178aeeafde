#pragma once

#include <optional>
#include <string>

#include "messenger/chat/conversation.h"
#include "messenger/chat/typing_indicator.h"
#include "messenger/elastic_scroll.h"
#include "messenger/list/chat_room.h"
#include "shell/header_buttons.h"
#include "shell/marks.h"
#include "story/ports.h"

namespace messenger {

class o_chat_answers;

// The open chat: the receiving end of the story's message pump. It owns the header, the answer area and the viewer.
class o_chat_message_list : public runtime::Object, public story::OpenChat, public shell::ChatView {
 public:
  static constexpr int kDepth = -1;

  explicit o_chat_message_list(ChatRoom row) : row_(std::move(row)) {}

  // Hands over to the story, which goes on from the chat's position.
  void resume_story();
  // A message has been delivered to this chat or another; `previous` was the newest node of its chat until now.
  void on_delivery(const story::PlotNode& node, story::FullId message_id, std::optional<int> previous);
  // Pushes and saves the player's bubble, which stays invisible until it is landed.
  o_chat_message& push_answer(story::ChatMessage answer);

  const Conversation& conversation() const { return conversation_; }
  // The diary is a machine: nothing is "delivered" to it or "read" by it.
  bool shows_delivery_status() const;
  // What the header says, which lags behind what the chat does.
  bool is_shown_online() const;
  // No viewer, info screen or slide lies over the chat.
  bool is_in_front() const;

  void draw_chat_message_list() const;
  void draw_chat_header() const;

  // story::OpenChat
  const std::string& current_tab_name() const override { return row_.record.tab; }
  bool is_photo_showed() const override;
  bool is_ready_for_message() const override;
  void chat_message_typing(story::ChatMessage message) override;
  void chat_answers_new_answers(std::vector<story::ChatMessage> answers) override;
  void set_wait_answer(bool is_waiting) override;
  void mark_new_messages() override;
  void chat_set_track(story::FullId track) override;
  void chat_save() override;

  // shell::ChatView
  std::string open_tab_name() const override { return current_tab_name(); }
  shell::SwipeBack swipe_back() override;

 private:
  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_draw() override { draw_chat_message_list(); }

  void load_history();
  void create_header();
  void close();

  o_chat_message& chat_message_push(story::ChatMessage message, Entrance entrance);
  void save_record(std::optional<runtime::Datetime> last_message_time);
  void count_typing_down();

  double bottom_border() const;
  double top_border() const;
  // For every change of the conversation's height.
  void follow_bottom();
  void step_scroll(bool has_control);
  void take_list_taps();

  bool chat_is_online() const;
  void step_online_state();

  // As the chat list had it at the opening.
  ChatRoom row_;
  std::string description_;
  double description_height_ = 0;
  story::FullId track_index_;
  SendTimes map_of_chat_messages_time_;

  Conversation conversation_;
  ElasticScroll scroll_{{.fling = 1.2, .friction = 0.035, .smoothing = 0.6}};
  bool is_scroll_blocked_ = false;
  bool is_finger_on_list_ = false;

  TypingIndicator typing_{*this, conversation_, scroll_};
  std::optional<story::ChatMessage> typing_message_;
  double typing_duration_ = 0;

  shell::HeaderButtons header_buttons_;
  bool is_chat_online_ = false;
  runtime::Alarm online_alarm_{*this, [this] { is_chat_online_ = chat_is_online(); }};

  runtime::Ref<Object> header_;
  runtime::Ref<o_chat_answers> answers_;
};

}  // namespace messenger
