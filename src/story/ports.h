#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/audio.h"
#include "story/chat_message.h"

// What the story needs of the floors above it. The level groups' figures, the coin shop and the cancelling of all
// pushes come through the shell's ports.
namespace story {

// The mark of the chat on the screen; there is at most one.
class OpenChat {
 public:
  virtual const std::string& current_tab_name() const = 0;
  // A photo or video covers the chat.
  virtual bool is_photo_showed() const = 0;
  // Nothing is being typed, sent or uploaded.
  virtual bool is_ready_for_message() const = 0;

  // Types the message and shows it, then reports to `dialog_message_played`.
  virtual void chat_message_typing(ChatMessage message) = 0;
  virtual void chat_answers_new_answers(std::vector<ChatMessage> answers) = 0;
  // Offered answers show, and can be picked, only while this is set.
  virtual void set_wait_answer(bool is_waiting) = 0;
  // The new-messages line goes after the newest bubble.
  virtual void mark_new_messages() = 0;

  virtual void chat_set_track(FullId track) = 0;
  virtual void chat_save() = 0;

 protected:
  ~OpenChat() = default;
};

// Null unless the open chat shows this tab.
OpenChat* open_chat_of(std::string_view tab_name);

// The mark of a ringing or running call.
class CallScreen {};

// The call screen hands `node` to `dialog_finish_call` when the call is over.
struct IncomingCall {
  std::string caption;
  runtime::Sound recording;
  double delay_frames = 0;
  const PlotNode* node = nullptr;
};

struct Ports {
  // The messenger.
  std::function<void(const std::string& tab_name, FullId message_id)> deliver_chat = [](const std::string&, FullId) {};
  std::function<void(const std::string& tab_name, FullId track)> save_track = [](const std::string&, FullId) {};
  std::function<bool(std::string_view tab_name)> has_chat = [](std::string_view) { return false; };
  std::function<void(const std::string& tab_name)> refresh_chat_row = [](const std::string&) {};
  std::function<void(const IncomingCall&)> ring = [](const IncomingCall&) {};

  // Level progress. Groups count from 1.
  std::function<void(int group)> unlock_level_group = [](int) {};

  // Pushes.
  std::function<void(const NodeAddress& target)> on_topic_jump = [](const NodeAddress&) {};
  std::function<void(double seconds)> request_wait_push = [](double) {};
  std::function<void()> cancel_wait_push = [] {};
};

Ports& ports();

}  // namespace story
