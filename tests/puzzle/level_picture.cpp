/*
 * Turns rows of text into a Level by cutting them ever finer: rows at blanks, cells at '+',
 * entries at '=' and then at ':'. level_from sizes the grid and fills it through parse_cell, which
 * places what parse_entry makes of each part. parse_entry starts from the entry that entry_named
 * gives and then writes the values over it. The helpers share no state.
 */
#include "level_picture.h"

#include <map>
#include <sstream>
#include <string>

#include "puzzle/level/entry_format.h"

namespace puzzle {
namespace {

// Empty parts are dropped, so several blanks in a row count as one and a picture can line its
// columns up. Text without any content gives an empty vector, so callers that read element 0 need
// a non-blank text.
std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::istringstream stream{std::string(text)};
  for (std::string part; std::getline(stream, part, separator);) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

// Colour letters are tried first and give a coloured entry of the default type. An unknown name
// makes the map's at() throw.
dots_entry entry_named(const std::string& name) {
  using enum dots_type;
  if (const auto color = color_from_letter(name)) return {.color = *color};
  if (name == "?") return {.color_rule = ColorRule::random};
  if (name == "~") return {.color_rule = ColorRule::chameleon};
  if (name == "in") return {.type = portal, .flag = true};
  // clang-format off
  const std::map<std::string, dots_type> types{
      {"#", space}, {"stone", stone}, {"bomb", bomb}, {"armor", bomb_block}, {"block", color_block},
      {"turns", turn_block}, {"twin", twin_block}, {"box", gravity_box}, {"star", goal_dot}, {"key", key},
      {"pacman", pacman}, {"charge", charge_bomb}, {"flask", flask}, {"bin", bin}, {"bug", bug}, {"link", link},
      {"fire", fire}, {"blackfire", black_fire}, {"spawner", fire_spawner}, {"blackspawner", black_fire_spawner},
      {"ice", iceblock}, {"chain", chain}, {"lock", lock}, {"gate", gate}, {"out", portal}, {"powder", powder},
      {"pixel", dead_pixel}};
  // clang-format on
  return {.type = types.at(name)};
}

// "box:2=key:r" is cut into "box:2" and "key:r"; the second half goes through this function again
// and becomes the held entry.
dots_entry parse_entry(const std::string& text) {
  const auto box_and_content = split(text, '=');
  const auto words = split(box_and_content[0], ':');
  dots_entry entry = entry_named(words[0]);
  if (box_and_content.size() > 1) entry.held = std::make_shared<dots_entry>(parse_entry(box_and_content[1]));

  const EntryFormat& format = *entry_format(static_cast<int>(entry.type));
  if (format.number) entry.number = 1;
  // The first number is the hit points if the type has them, and otherwise the type's own number;
  // later numbers go to the latter.
  bool is_hp_next = format.hp.has_value();
  // Moves on to the second colour after the first: "twin:r:b" gives color red and color_2 blue.
  dots_color* next_color = &entry.color;
  for (std::size_t i = 1; i < words.size(); ++i) {
    if (const auto color = color_from_letter(words[i])) {
      *next_color = *color;
      next_color = &entry.color_2;
    } else if (words[i] == "any") {
      entry.color_rule = ColorRule::any;
    } else if (words[i] == "on") {
      entry.flag = true;
    } else {
      (is_hp_next ? entry.hp : entry.number) = std::stoi(words[i]);
      is_hp_next = false;
    }
  }
  return entry;
}

dots_cell parse_cell(const std::string& text) {
  dots_cell cell;
  for (const std::string& part : split(text, '+')) {
    // A lone "." adds nothing, which lets specials stand on an empty cell, as in ".+gate:3".
    if (part == ".") continue;
    const dots_entry entry = parse_entry(part);
    if (is_special(entry.type)) {
      cell.set_special(entry);
    } else {
      cell.object = entry;
    }
  }
  return cell;
}

}  // namespace

Level level_from(const Picture& rows) {
  // The first row sets the width. A shorter row further down makes at() throw.
  Level level{.grid{static_cast<int>(split(rows[0], ' ').size()), static_cast<int>(rows.size())}};
  for (int y = 0; y < level.grid.height(); ++y) {
    const auto cells = split(rows[y], ' ');
    for (int x = 0; x < level.grid.width(); ++x) level.grid[{x, y}] = parse_cell(cells.at(x));
  }
  level.conditions.max_turns = 50;
  level.conditions.goals[goal_key::yellow] = 999;
  level.conditions.is_color_enabled[dots_color::purple] = true;
  return level;
}

}  // namespace puzzle
