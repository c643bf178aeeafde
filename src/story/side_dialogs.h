#pragma once

#include <array>
#include <string_view>

// The side dialogs with which a push breaks the silence while the story waits at a gate.
namespace story {

struct DialogSlot {
  // Entering this topic asks for the push.
  std::string_view encounter_tab;
  int encounter_id = 0;
  // The message that the push quotes, and that opening it delivers.
  std::string_view tab_name;
  int msg_id = 0;
};

// In the order of the story; a slot's number is its place here, and is saved.
inline constexpr std::array<DialogSlot, 12> kDialogSlots{{
    {"T_Alison", 20, "T_Alison_Michael", 244},
    {"T_Advocate", 12, "T_Journalist_(Helen)", 305},
    {"T_Zavadski", 36, "T_Journalist_(Helen)", 310},
    {"T_Alison_Michael", 19, "T_Fake_maman", 116},
    {"T_Agness_Michael", 44, "T_Tilerson_zav", 1},
    {"T_Agness_Michael", 48, "T_Helen_s_boss", 26},
    {"T_Agness_Michael", 61, "T_Wife", 196},
    {"T_Zavadski", 119, "T_Tilerson_zav", 4},
    {"T_Suspect_Michael", 2, "T_Alison_Michael", 247},
    {"T_General", 481, "T_Alison", 113},
    {"T_Journalist_(Helen)", 161, "T_Advocate", 96},
    {"T_Advocate", 45, "T_Agness_Michael", 270},
}};

}  // namespace story
