/*
 * Keeps the typed ID and, once started, counts up to 100 percent at an uneven pace. The lookup
 * among the story's contacts happens at the very end, so its outcome depends on the ID held at
 * that moment and not at the start.
 */
#include "messenger/contacts/contact_search.h"

#include <array>
#include <utility>

#include "localisation/interface_text.h"
#include "runtime/random.h"
#include "story/contact_request.h"
#include "story/message_text.h"

namespace messenger {
using localisation::language_interface_get_string;

namespace {

constexpr story::FullId kFirstNode{1};
constexpr int kComplete = 100;
// Mostly brisk, with a stall now and then.
constexpr std::array kFramesPerPercent{2, 3, 1, 2, 1, 2, 3, 2, 1, 2, 3, 4, 15};

}  // namespace

std::optional<ContactEntry> contact_find(std::string_view digits) {
  for (const story::ContactEncounter& contact : story::kContactEncounters) {
    // An unset variable equals no digits. The first match in the table wins.
    if (story::story_variable(contact.variable) == digits) {
      return ContactEntry{std::string(contact.tab_name), kFirstNode};
    }
  }
  return {};
}

std::string contact_get_status_string(SearchStage stage) {
  switch (stage) {
    case SearchStage::searching: return language_interface_get_string("%add_contact_find_process%");
    case SearchStage::not_found: return language_interface_get_string("%add_contact_find_failed%");
    case SearchStage::found: return language_interface_get_string("%add_contact_find_success%");
    case SearchStage::idle: break;
  }
  return {};
}

void ContactSearch::contact_add_num(char digit) {
  // Reads the flag and lowers it at once, so only the first digit after a search clears the field:
  // 123456 followed by 7 leaves 7.
  if (std::exchange(is_field_searched_, false)) input_contact_id_.clear();
  if (input_contact_id_.size() < kIdLength) input_contact_id_ += digit;
}

void ContactSearch::contact_del_num() {
  if (!input_contact_id_.empty()) input_contact_id_.pop_back();
}

void ContactSearch::start() {
  if (input_contact_id_.empty()) return;
  stage_ = SearchStage::searching;
  is_field_searched_ = true;
  percent_ = 0;
}

bool ContactSearch::step() {
  if (stage_ != SearchStage::searching) return false;
  // The picks average 41 / 13, about 3.15 frames, so a search takes some 315 calls.
  if (frames_to_next_percent_ == 0) frames_to_next_percent_ = runtime::chance().pick(kFramesPerPercent);
  // The percentage grows only on the call where the countdown reaches 0.
  if (--frames_to_next_percent_ > 0 || ++percent_ < kComplete) return false;
  result_ = contact_find(input_contact_id_);
  stage_ = result_ ? SearchStage::found : SearchStage::not_found;
  return true;
}

}  // namespace messenger
