#pragma once

#include <optional>
#include <string_view>

#include "puzzle/level/types.h"

// What the reader and the writer of level files must agree on.
namespace puzzle {

// The most that any freely typed count may be.
inline constexpr int kMaxCount = 9999;

struct CountRange {
  int low = 0;
  int high = 0;
};

// The members that the entry of a type has besides "t".
struct EntryFormat {
  dots_type type;
  // "h".
  std::optional<CountRange> hp;
  std::optional<CountRange> number;
  std::string_view number_key = "n";
  // Empty when the type has no flag.
  std::string_view flag_key;
  // 1 is "c"; 2 is "c" and "c2".
  int colors = 0;
};

// Null for a code that cannot stand in a cell.
const EntryFormat* entry_format(int type_code);

inline constexpr std::string_view kRandomColorName = "rnd";
inline constexpr std::string_view kChameleonColorName = "rnd_per_turn";
inline constexpr std::string_view kAnyColorName = "any";

}  // namespace puzzle
