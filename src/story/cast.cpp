/*
 * Holds a fixed table of characters and group chats and answers lookups in it by key. The avatar,
 * name and description getters share one search and treat two cases apart: the player, who gets an
 * empty result, and a key without a row, which gets a visible fallback. Names and descriptions
 * pass through the interface text lookup on each call, and no resolved text is kept here.
 */
#include "story/cast.h"

#include <algorithm>
#include <array>

#include "core/strings.h"
#include "localisation/interface_text.h"
#include "shell/ports.h"
#include "story/plot_node.h"

namespace story {

using namespace runtime;

namespace {

// Names the last column in the rows below; a row that leaves it out takes the default, false.
constexpr bool kListening = true;

// Keys are matched character for character, with spaces, apostrophes and underscores as they
// stand: "Bella's_father" has an underscore where "Bella's sister" has a space. Changing one here
// cuts off every lookup that uses the old spelling. Keep them unique, since the search stops at
// the first match. The group rows leave the description empty, apart from the test chat, which
// carries plain text.
constexpr auto kCharacters = std::to_array<CharacterEntry>({
    {"Wife", "%wife%", "%wife_description%", Sprite{"spr_avatar_wife"}},
    {"Alison", "%alison%", "%alison_description%", Sprite{"spr_avatar_alison"}},
    {"Michael", "%michael%", "%michael_description%", Sprite{"spr_avatar_michael"}},
    {"Helen", "%helen%", "%helen_description%", Sprite{"spr_avatar_helen"}},
    {"Advocate", "%advocate%", "%advocate_description%", Sprite{"spr_avatar_advocate"}},
    {"Zavadski", "%zavadski%", "%zavadski_description%", Sprite{"spr_avatar_zavadski"}},
    {"Fake_maman", "%fake_maman%", "%fake_maman_description%", Sprite{"spr_avatar_fake_maman"}},
    {"Bella's_father", "%bella_s_father%", "%bella_s_father_description%", Sprite{"spr_avatar_bella_s_father"}},
    {"Jerry Tany", "%jerry_tany%", "%jerry_tany_description%", Sprite{"spr_avatar_jerry_tany"}},
    {"Frederick_Solt", "%frederick_solt%", "%frederick_solt_description%", Sprite{"spr_avatar_frederick_solt"}},
    {"Admin (site)", "%admin%", "%admin_description%", Sprite{"spr_avatar_admin_site"}},
    {"Suspect from site", "%suspect%", "%suspect_description%", Sprite{"spr_avatar_suspect_from_site"}},
    {"Sam_Boil", "%sam_boil%", "%sam_boil_description%", Sprite{"spr_avatar_sam_boil"}},
    {"tv_boss", "%tv_boss%", "%tv_boss_description%", Sprite{"spr_avatar_tv_boss"}},
    {"Jerry's mother", "%jerry_s_mother%", "%jerry_s_mother_description%", Sprite{"spr_avatar_jerry_s_mother"}},
    {"Bella's sister", "%bella_s_sister%", "%bella_s_sister_description%", Sprite{"spr_avatar_bella_s_sister"}},
    {"Hely's mother", "%helly_s_mother%", "%helly_s_mother_description%", Sprite{"spr_avatar_hely_s_mother"}},
    {"Mr_Green's friend", "%mr_green%", "%mr_green_description%", Sprite{"spr_avatar_mr_green_s_friend"}},
    {"bot", "%diary_bot%", "%diary_bot_description%", Sprite{"spr_avatar_bot"}},
    {"fake_mike", "%fake_mike%", "%fake_mike_description%", Sprite{"spr_avatar_fake_mike"}},
    {"tilerson", "%tilerson%", "%tilerson_description%", Sprite{"spr_avatar_tilerson"}},
    {"unknown", "%unknown%", "%unknown_description%", Sprite{"spr_avatar_unknown"}},
    {"T_General", "%chat_general%", "", Sprite{"spr_avatar_t_general"}},
    {"T_General_2", "%chat_general_2%", "", Sprite{"spr_avatar_t_general_2"}},
    {"T_Alison_Michael", "%chat_alison_michael%", "", Sprite{"spr_avatar_t_alison_michael"}, kListening},
    {"T_Helen_s_boss", "%chat_helen_s_boss%", "", Sprite{"spr_avatar_t_helen_s_boss"}, kListening},
    {"T_Hely_s_mother", "%chat_hely_s_mother%", "", Sprite{"spr_avatar_t_hely_s_mother"}, kListening},
    {"T_Mr_Green_with_friend", "%chat_mr_green_with_friend%", "", Sprite{"spr_avatar_t_mr_green_with_friend"},
     kListening},
    {"T_Agness_Michael", "%chat_agness_michael%", "", Sprite{"spr_avatar_t_agness_michael"}, kListening},
    {"T_Jerry_s_mother", "%chat_jerry_s_mother%", "", Sprite{"spr_avatar_t_jerry_s_mother"}, kListening},
    {"T_Suspect_Michael", "%chat_suspect_michael%", "", Sprite{"spr_avatar_t_suspect_michael"}, kListening},
    {"T_Sam_Pusher", "%chat_sam_pusher%", "", Sprite{"spr_avatar_t_sam_pusher"}, kListening},
    {"T_Tilerson_zav", "%chat_tilerson_zav%", "", Sprite{"spr_avatar_t_tilerson_zav"}, kListening},
    {"T_Test", "Testing chat", "Тестовый чат", Sprite{"spr_avatar_t_test"}},
});

// The member pointer picks the column, so both texts share the same fallbacks. The player is
// checked before the search because that key has no row and would otherwise come back as the error
// marker.
std::string text_of(std::string_view key, std::string_view CharacterEntry::*field) {
  if (key == kPlayer) return "";
  const CharacterEntry* entry = characters_find(key);
  return entry ? localisation::language_interface_get_string(entry->*field) : std::string(core::kErrorText);
}

}  // namespace

std::span<const CharacterEntry> db_characters() { return kCharacters; }

// A linear search over a few dozen rows. The pointer leads into the static table, so it stays
// valid for the whole run and is not the caller's to free.
const CharacterEntry* characters_find(std::string_view key) {
  const auto* found = std::ranges::find(kCharacters, key, &CharacterEntry::key);
  return found == kCharacters.end() ? nullptr : found;
}

Sprite characters_get_avatar(std::string_view key) {
  // Without this test the player would get the default avatar, as any other key without a row
  // does.
  if (key == kPlayer) return {};
  const CharacterEntry* entry = characters_find(key);
  return entry ? entry->avatar : shell::kDefaultAvatar;
}

std::string characters_get_name(std::string_view key) { return text_of(key, &CharacterEntry::name_key); }

std::string characters_get_description(std::string_view key) { return text_of(key, &CharacterEntry::description_key); }

}  // namespace story
