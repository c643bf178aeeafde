#pragma once

#include <optional>
#include <string>

#include "runtime/sprite.h"
#include "story/message_text.h"

namespace story {

enum class MessageKind { text, photo, video, group_notice, file, pause };

// One thing for a chat to show. How large it is on the screen is the messenger's business.
struct ChatMessage {
  const PlotNode* node = nullptr;
  // From 1; 0 for a whole node.
  int sub_index = 0;
  MessageKind kind = MessageKind::text;
  // The words as shown, or the name of the picture or file.
  std::string text;
  // Of a photo or video.
  runtime::Sprite picture;
  // Of a file: "0.51 MB".
  std::string file_size;
  // Of a pause: the frames for which the typing indicator shows.
  double empty_typing_time = 0;
  // Of an answer that the player has not unlocked.
  std::optional<ReputationLock> reputation_lock;
  // Playing this part changes its speaker's reputation.
  bool brings_reputation_change = false;

  FullId full_id() const { return {node->id, sub_index}; }
  const std::string& character() const { return node->actor_name; }
  bool is_player() const { return node->is_player(); }
  bool is_picture() const { return kind == MessageKind::photo || kind == MessageKind::video; }
};

ChatMessage message_convert_to_chat_message(const PlotNode& node, const MessagePart& part);
// A player's node as it is offered: whole, and with its lock.
ChatMessage message_convert_to_answer(const PlotNode& node);
bool message_is_last_sub_message(const ChatMessage& message);

// From now on the answer is offered without its lock. One answer at a time is remembered, and never saved.
void reputation_locked_message_unlock(const PlotNode& answer);
bool chat_message_is_reputation_enough(const ChatMessage& answer);

}  // namespace story
