/*
 * Describes, one row to a type, which members an entry in a level file has and the range of its
 * counts. Lookup goes by type code, so the table is also the list of codes that may stand in a
 * cell: a new type needs a row here before entry_format will find it.
 */
#include "puzzle/level/entry_format.h"

namespace puzzle {
namespace {

constexpr CountRange kOneOrTwo{1, 2};
constexpr CountRange kDigit{1, 9};
constexpr CountRange kPositive{1, kMaxCount};

// What a row leaves out keeps its default and means that the type has no such member. A space thus
// has nothing but its type, while a gate has a number from 1 to 9 under "n" and a flag under "h".
// As "h" is also the key for hp, no row may have both hp and a flag named "h".
constexpr EntryFormat kFormats[] = {
    {.type = dots_type::dot, .colors = 1},
    {.type = dots_type::space},
    {.type = dots_type::iceblock, .hp = CountRange{1, 5}},
    {.type = dots_type::portal, .number = kDigit, .flag_key = "p_t"},
    {.type = dots_type::bomb, .hp = CountRange{1, 3}},
    {.type = dots_type::bomb_block, .hp = kOneOrTwo},
    {.type = dots_type::link},
    {.type = dots_type::goal_dot},
    {.type = dots_type::color_block, .hp = kOneOrTwo, .colors = 1},
    {.type = dots_type::turn_block, .number = kDigit, .number_key = "trn"},
    {.type = dots_type::fire},
    {.type = dots_type::chain, .hp = kOneOrTwo},
    {.type = dots_type::stone, .hp = kOneOrTwo},
    {.type = dots_type::gravity_box, .hp = kOneOrTwo},
    {.type = dots_type::dead_pixel},
    {.type = dots_type::twin_block, .colors = 2},
    {.type = dots_type::black_fire},
    {.type = dots_type::charge_bomb, .hp = kPositive, .colors = 1},
    {.type = dots_type::fire_spawner},
    {.type = dots_type::black_fire_spawner},
    {.type = dots_type::pacman, .hp = kPositive, .colors = 1},
    {.type = dots_type::powder},
    {.type = dots_type::gate, .number = kDigit, .flag_key = "h"},
    {.type = dots_type::flask, .number = kDigit, .flag_key = "h"},
    {.type = dots_type::bin, .number = kDigit},
    {.type = dots_type::bug, .hp = CountRange{0, kMaxCount}, .number = kDigit},
    {.type = dots_type::lock},
    {.type = dots_type::key, .colors = 1},
};

}  // namespace

const EntryFormat* entry_format(int type_code) {
  for (const EntryFormat& format : kFormats) {
    // The enum is turned into an int, not the code into the enum, so a number that names no type
    // simply matches no row and ends in null.
    if (static_cast<int>(format.type) == type_code) return &format;
  }
  return nullptr;
}

}  // namespace puzzle
