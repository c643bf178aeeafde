#pragma once

#include <optional>

#include "messenger/chat/conversation.h"

// What a chat's record turns into when the chat is opened.
namespace messenger {

// After more than a day of silence, dates the messages that no earlier date line covers, and saves that.
void chat_add_date_line(ChatRecord& record);

// The newest entries become bubbles at once.
void chat_load(const ChatRecord& record, Conversation& conversation);

// The record's position; when the story has lost that node, the newest entry whose node it still has.
std::optional<story::FullId> chat_resume_position(const ChatRecord& record);

}  // namespace messenger
