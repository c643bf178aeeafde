#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/sprite.h"

// Who is in which chat.
namespace messenger {

struct ChatRoomCharacters {
  std::string_view tab_name;
  // One character key, or a group's members.
  std::vector<std::string_view> characters;
  bool is_group = false;
};

std::span<const ChatRoomCharacters> db_chatroom_characters();

bool chat_room_is_group_chat(std::string_view tab_name);
// Those who are in the chat now; none for an unknown tab.
std::vector<std::string_view> chat_room_get_characters(std::string_view tab_name);
// A group's members by name, in the current language.
std::string chat_room_get_characters_string(std::string_view tab_name);
// The player only reads this chat.
bool chat_room_get_is_listening(std::string_view tab_name);

// The error marker and the default avatar for an unknown tab.
std::string chat_room_get_name(std::string_view tab_name);
runtime::Sprite chat_room_get_avatar(std::string_view tab_name);

}  // namespace messenger
