/*
 * Compares entries by value and keeps the specials of a cell sorted by type, with one of each type
 * at most. set_special upholds that order and also needs it for its binary search.
 */
#include "puzzle/level/cell.h"

#include <algorithm>
#include <tuple>

namespace puzzle {

bool operator==(const dots_entry& a, const dots_entry& b) {
  const auto fields = [](const dots_entry& e) {
    return std::tie(e.type, e.hp, e.number, e.flag, e.color, e.color_rule, e.color_2);
  };
  // Two held entries are compared by their contents, which may recurse. If either is missing, the
  // pointers themselves are compared, and those are equal only when both are null.
  return fields(a) == fields(b) && (a.held && b.held ? *a.held == *b.held : a.held == b.held);
}

const dots_entry* dots_cell::find_special(dots_type type) const {
  const auto found = std::ranges::find(specials_, type, &dots_entry::type);
  // Points into the vector, so it must not be kept across a set_special or delete_special.
  return found == specials_.end() ? nullptr : &*found;
}

void dots_cell::set_special(const dots_entry& special) {
  // Finds the first special whose type is not lower: either the one to replace, or the place where
  // a new one keeps the order. With codes 2 and 7 present, a 5 goes in before the 7.
  const auto place = std::ranges::lower_bound(specials_, special.type, {}, &dots_entry::type);
  if (place != specials_.end() && place->type == special.type) {
    *place = special;
  } else {
    specials_.insert(place, special);
  }
}

void dots_cell::delete_special(dots_type type) {
  std::erase_if(specials_, [type](const dots_entry& special) { return special.type == type; });
}

}  // namespace puzzle
