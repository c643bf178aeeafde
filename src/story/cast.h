#pragma once

#include <span>
#include <string>
#include <string_view>

#include "runtime/sprite.h"

// The faces behind the story's character keys and group tabs.
namespace story {

struct CharacterEntry {
  // A node's "actor_name", or the tab of a group chat.
  std::string_view key;
  // Interface keys, or plain text.
  std::string_view name_key;
  std::string_view description_key;
  runtime::Sprite avatar;
  // The player only reads this group chat and is not one of its members.
  bool is_listening = false;
};

std::span<const CharacterEntry> db_characters();
// Null for a key without a row, such as the player's.
const CharacterEntry* characters_find(std::string_view key);

// Empty for the player; the default avatar or the error marker for an unknown key.
runtime::Sprite characters_get_avatar(std::string_view key);
std::string characters_get_name(std::string_view key);
std::string characters_get_description(std::string_view key);

}  // namespace story
