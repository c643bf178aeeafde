/*
 * Turns story nodes into the records a chat shows, and decides whether reputation still locks an
 * answer. Text is tried against each special form in turn and falls back to plain words. An answer
 * goes through the same conversion as one whole part, and may then receive its node's lock.
 */
#include "story/chat_message.h"

#include "core/strings.h"
#include "runtime/maths.h"
#include "runtime/world.h"
#include "story/photos.h"
#include "story/reputation.h"

namespace story {

using namespace runtime;

namespace {

struct UnlockedAnswer {
  const PlotNode* node = nullptr;
};

}  // namespace

ChatMessage message_convert_to_chat_message(const PlotNode& node, const MessagePart& part) {
  ChatMessage message{.node = &node, .sub_index = part.sub_index};
  // Fills the message only when the form matched, so a failed try leaves it untouched for the
  // next.
  const auto take = [&](MessageKind kind, std::optional<std::string> value) {
    if (!value) return false;
    message.kind = kind;
    message.text = std::move(*value);
    return true;
  };

  if (take(MessageKind::pause, message_text_get_empty(part.text))) {
    message.empty_typing_time = message_pause_seconds(message.text) * kFramesPerSecond;
  } else if (take(MessageKind::file, message_text_get_file(part.text))) {
    message.file_size = core::file_get_random_size(message.text);
  } else if (take(MessageKind::video, message_text_get_video(part.text)) ||
             take(MessageKind::photo, message_text_get_photo(part.text))) {
    message.picture = photo_get_sprite_from_files(message.text, message.kind == MessageKind::video);
  } else if (!take(MessageKind::group_notice, message_text_get_group(part.text))) {
    message.text = message_text_as_shown(part.text);
  }
  return message;
}

ChatMessage message_convert_to_answer(const PlotNode& node) {
  ChatMessage answer = message_convert_to_chat_message(node, {node.text});
  // Compared by address, so it must be the very node object that was unlocked, not a copy.
  const bool is_unlocked = state<UnlockedAnswer>().node == &node;
  if (!is_unlocked && answer.kind != MessageKind::file) answer.reputation_lock = node.reputation_lock;
  return answer;
}

bool message_is_last_sub_message(const ChatMessage& message) {
  // A whole node has sub-index 0 and counts as its own last part.
  return message.sub_index == 0 || message.sub_index == message_get_number_of_sub_messages(*message.node);
}

void reputation_locked_message_unlock(const PlotNode& answer) { state<UnlockedAnswer>().node = &answer; }

bool chat_message_is_reputation_enough(const ChatMessage& answer) {
  const std::optional<ReputationLock>& lock = answer.reputation_lock;
  // Strictly above: with a lock value of 5, a reputation of 5 is refused and 6 passes.
  return !lock || reputation_get(lock->actor_name) > lock->value;
}

}  // namespace story
