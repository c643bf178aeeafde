/*
 * Keeps track of at most one open request to add a contact, as an index into the encounter table
 * held in memory and in the tutorial file. A message of the general chat opens it, and the check
 * closes it when the chat exists. Loading comes first, or a saved request would go unseen.
 */
#include "story/contact_request.h"

#include <algorithm>

#include "core/value_files.h"
#include "runtime/world.h"
#include "story/ports.h"

namespace story {

namespace {

constexpr std::string_view kSaveKey = "add_character_active_encounter_index";

struct ContactRequest {
  std::optional<int> index;
};

std::optional<int>& active_index() { return runtime::state<ContactRequest>().index; }

void set_active_index(std::optional<int> index) {
  active_index() = core::file_set_value(core::kTutorialFile, kSaveKey, index);
}

}  // namespace

void contact_request_init() {
  active_index() = core::file_get_value<std::optional<int>>(core::kTutorialFile, kSaveKey, std::nullopt);
}

const ContactEncounter* add_character_active_encounter() {
  const int index = active_index().value_or(-1);
  // Covers both no request, read as -1, and a saved index that lies outside the table.
  if (index < 0 || index >= std::ssize(kContactEncounters)) return nullptr;
  return &kContactEncounters[static_cast<std::size_t>(index)];
}

void contact_request_note_message(const PlotNode& node) {
  if (node.tab_name != kGeneralTab) return;
  const auto* found = std::ranges::find(kContactEncounters, node.id, &ContactEncounter::node_id);
  // Reopening the chat runs its last node again, long after the contact may have been added.
  if (found == kContactEncounters.end() || ports().has_chat(found->tab_name)) return;
  // The row's position is what gets saved, so reordering the table would change which contact a
  // saved request means.
  set_active_index(static_cast<int>(found - kContactEncounters.begin()));
}

void contact_request_check() {
  const ContactEncounter* encounter = add_character_active_encounter();
  if (encounter && ports().has_chat(encounter->tab_name)) set_active_index(std::nullopt);
}

}  // namespace story
