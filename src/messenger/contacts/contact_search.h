#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "story/full_id.h"

namespace messenger {

// The chat that a contact's number opens.
struct ContactEntry {
  std::string tab_name;
  story::FullId start;
};

std::optional<ContactEntry> contact_find(std::string_view digits);

enum class SearchStage { idle, searching, not_found, found };

// In the current language; empty while idle.
std::string contact_get_status_string(SearchStage stage);

// The ID field of the add-contact screen, and the search for it, which makes a show of taking its time.
class ContactSearch {
 public:
  static constexpr std::size_t kIdLength = 6;

  // After a finished search a digit begins a new number. A full field takes none.
  void contact_add_num(char digit);
  void contact_del_num();
  // An empty field starts nothing.
  void start();
  // One frame's work. True when that finished the search.
  bool step();

  const std::string& input_contact_id() const { return input_contact_id_; }
  SearchStage stage() const { return stage_; }
  int percent() const { return percent_; }
  // Of the search that finished last.
  const std::optional<ContactEntry>& result() const { return result_; }

 private:
  std::string input_contact_id_;
  SearchStage stage_ = SearchStage::idle;
  bool is_field_searched_ = false;
  int percent_ = 0;
  int frames_to_next_percent_ = 0;
  std::optional<ContactEntry> result_;
};

}  // namespace messenger
