#pragma once

#include <array>
#include <string_view>

#include "story/plot_node.h"

// The points at which the story stands still until the player adds a contact.
namespace story {

inline constexpr std::string_view kGeneralTab = "T_General";

struct ContactEncounter {
  // The node of the general chat that asks for the contact.
  int node_id;
  // The story variable that holds the contact's number.
  std::string_view variable;
  // The chat that the number opens.
  std::string_view tab_name;
};

// The index of the open request is saved.
inline constexpr std::array<ContactEncounter, 4> kContactEncounters{{
    {191, "bella_s_sister", "T_Bella_s_sister"},
    {224, "bellas_boyfriend", "T_Bella_s_boyfriend_(Jerry)"},
    {288, "fred_solt", "T_Fredrick_Solt"},
    {392, "site_admin", "T_Admin"},
}};

void contact_request_init();
// Null unless the player has a contact to add.
const ContactEncounter* add_character_active_encounter();
// Opens a request if the node is one of the encounters.
void contact_request_note_message(const PlotNode& node);
// Closes the request once its chat exists.
void contact_request_check();

}  // namespace story
