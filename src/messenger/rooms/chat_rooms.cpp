/*
 * Answers who is in a chat, and how it is named and pictured, from one fixed table of tabs.
 * Lookups go through find_room; name, avatar and the listening flag then go through cast_key to
 * the story's cast table. A tab that the table lacks reads as no group and has no members.
 */
#include "messenger/rooms/chat_rooms.h"

#include <algorithm>

#include "core/debug.h"
#include "story/cast.h"
#include "story/contact_request.h"
#include "story/plot_keys.h"

namespace messenger {

namespace {

constexpr bool kGroup = true;

// Null for an unknown tab. The pointer stays good, since the table is static and is not changed
// after it is built.
const ChatRoomCharacters* find_room(std::string_view tab_name) {
  const auto rooms = db_chatroom_characters();
  const auto found = std::ranges::find(rooms, tab_name, &ChatRoomCharacters::tab_name);
  return found == rooms.end() ? nullptr : &*found;
}

// The row of the cast table that stands for the chat: a group has one of its own.
std::string_view cast_key(std::string_view tab_name) {
  const ChatRoomCharacters* room = find_room(tab_name);
  if (!room) return "";
  // T_General gives T_General, T_Wife gives Wife. A private chat needs at least one character in
  // the table, or front() has nothing to return.
  return room->is_group ? room->tab_name : room->characters.front();
}

}  // namespace

std::span<const ChatRoomCharacters> db_chatroom_characters() {
  // Built on the first call. The keys are views of literals, so they and the span can be kept.
  static const std::vector<ChatRoomCharacters> kRooms{
      {"T_Wife", {"Wife"}},
      {"T_Alison", {"Alison"}},
      {"T_Michael", {"Michael"}},
      {"T_Journalist_(Helen)", {"Helen"}},
      {"T_Advocate", {"Advocate"}},
      {"T_Zavadski", {"Zavadski"}},
      {"T_Fake_maman", {"Fake_maman"}},
      {"T_Mr_Green_(Bella_s_father)", {"Bella's_father"}},
      {"T_Bella_s_boyfriend_(Jerry)", {"Jerry Tany"}},
      {"T_Fredrick_Solt", {"Frederick_Solt"}},
      {"T_Admin", {"Admin (site)"}},
      {"T_Bella_s_sister", {"Bella's sister"}},
      {"T_Diary_bot", {"bot"}},
      {"T_Unknown", {"unknown"}},
      {"T_General", {"Michael", "Helen"}, kGroup},
      {"T_General_2", {"Michael", "Zavadski"}, kGroup},
      {"T_Alison_Michael", {"Alison", "Michael"}, kGroup},
      {"T_Helen_s_boss", {"tv_boss", "Helen"}, kGroup},
      {"T_Hely_s_mother", {"Hely's mother", "Michael"}, kGroup},
      {"T_Mr_Green_with_friend", {"Bella's_father", "Mr_Green's friend"}, kGroup},
      {"T_Agness_Michael", {"Michael", "Bella's sister"}, kGroup},
      {"T_Jerry_s_mother", {"Jerry's mother", "Jerry Tany"}, kGroup},
      {"T_Suspect_Michael", {"Suspect from site", "fake_mike"}, kGroup},
      {"T_Sam_Pusher", {"Michael", "Sam_Boil"}, kGroup},
      {"T_Tilerson_zav", {"tilerson", "Zavadski"}, kGroup},
      {"T_Test", {"Michael"}, kGroup},
  };
  return kRooms;
}

bool chat_room_is_group_chat(std::string_view tab_name) {
  const ChatRoomCharacters* room = find_room(tab_name);
  return room && room->is_group;
}

std::vector<std::string_view> chat_room_get_characters(std::string_view tab_name) {
  const ChatRoomCharacters* room = find_room(tab_name);
  if (!room) return {};
  // A copy, so that the erasure leaves the table as it is. Other groups with Michael keep him.
  std::vector<std::string_view> characters = room->characters;
  if (tab_name == story::kGeneralTab && story::plot_key_get("is_michael_left_chat")) std::erase(characters, "Michael");
  return characters;
}

std::string chat_room_get_characters_string(std::string_view tab_name) {
  core::assertion(chat_room_is_group_chat(tab_name), std::string(tab_name) + " is not group!");
  std::string names;
  for (const std::string_view character : chat_room_get_characters(tab_name)) {
    // The comma goes before each name but the first, so none is left at the end.
    names.append(names.empty() ? "" : ", ").append(story::characters_get_name(character));
  }
  return names;
}

bool chat_room_get_is_listening(std::string_view tab_name) {
  const story::CharacterEntry* entry = story::characters_find(cast_key(tab_name));
  // Without a cast entry the chat does not count as read-only.
  return entry && entry->is_listening;
}

std::string chat_room_get_name(std::string_view tab_name) { return story::characters_get_name(cast_key(tab_name)); }

runtime::Sprite chat_room_get_avatar(std::string_view tab_name) {
  return story::characters_get_avatar(cast_key(tab_name));
}

}  // namespace messenger
