/*
 * Writes a board and its conditions as a level file, in the layout that the level reader takes
 * apart. dots_level_save fills one JSON object: the cells go in as texts of their own, and
 * write_conditions adds the goals, switches, piles and ratio columns. Nothing is validated on the
 * way.
 */
#include <fmt/core.h>

#include <cmath>

#include "puzzle/level/entry_format.h"
#include "puzzle/level/level_file.h"
#include "runtime/json.h"

namespace puzzle {
using namespace runtime;
namespace {

// To two decimals, and a whole number without its point.
Json amount(double value) {
  // 0.456 becomes 0.46, and 3.0 is written as 3.
  const double rounded = std::round(value * 100) / 100;
  // The size is tested because converting a double beyond the range of int is undefined; larger
  // values stay doubles.
  const bool is_whole = std::abs(rounded) <= kMaxCount && rounded == std::floor(rounded);
  return is_whole ? Json(static_cast<int>(rounded)) : Json(rounded);
}

std::string_view color_name(const dots_entry& entry) {
  switch (entry.color_rule) {
    case ColorRule::random: return kRandomColorName;
    case ColorRule::chameleon: return kChameleonColorName;
    case ColorRule::any: return kAnyColorName;
    case ColorRule::fixed: break;
  }
  return color_letter(entry.color);
}

Json entry_json(const dots_entry& entry) {
  const int code = static_cast<int>(entry.type);
  Json json{{"t", code}};
  const EntryFormat* format = entry_format(code);
  // A type without a format is written with its code alone.
  if (!format) return json;
  if (format->hp) json["h"] = entry.hp;
  if (format->number) json[format->number_key] = entry.number;
  if (!format->flag_key.empty()) json[format->flag_key] = entry.flag;
  // The member holds either a colour letter or the name of a colour rule, which read_color_rule
  // tells apart again by type.
  if (format->colors > 0) json["c"] = color_name(entry);
  if (format->colors > 1) json["c2"] = color_letter(entry.color_2);
  if (entry.held) json["ob"] = entry_json(*entry.held);
  return json;
}

std::string cell_text(const dots_cell& cell) {
  // Starting from an object makes an empty cell "{}". A default Json would be null, which
  // read_cell refuses.
  Json json = Json::object();
  if (cell.object) json["o"] = entry_json(*cell.object);
  for (const dots_entry& special : cell.specials()) {
    // The first special creates "s", so a cell without any has no such member, and read_cell
    // accepts that.
    json["s"][std::to_string(static_cast<int>(special.type))] = entry_json(special);
  }
  return json_text(json);
}

void write_ratios(const std::vector<ratio_column>& columns, Json& file) {
  for (const ratio_column& column : columns) {
    // Every row gets one number for each column, in the same order, so index i means the same
    // column in all of them. The reader takes the thresholds from this top-level array, not from
    // the copy under "goals".
    file["flex_ratio_settings"].push_back(amount(column.threshold));
    for (const dots_color color : kDotsColors) {
      file["chance"][color_letter(color)].push_back(amount(column.bags[color]));
    }
    Json& goals = file["goals"];
    goals["flex_ratio_settings"].push_back(amount(column.threshold));
    goals["reduced_link_ratio"].push_back(amount(column.reduced_link_ratio));
    goals["link_ratio"].push_back(amount(column.link_ratio));
    goals["reduced_square_ratio"].push_back(amount(column.reduced_square_ratio));
    goals["square_ratio"].push_back(amount(column.square_ratio));
  }
}

void write_conditions(const LevelConditions& conditions, Json& file) {
  file["goals"]["max_turns"] = conditions.max_turns;
  for (const goal_key goal : kGoalKeys) {
    // The pacman colours exist only in play; the file carries their total under the pacman goal.
    if (!is_pacman_color_goal(goal)) file["goals"][goal_name(goal)] = conditions.goals[goal];
  }
  for (const dots_color color : kDotsColors) {
    file["enable"][color_letter(color)] = static_cast<int>(conditions.is_color_enabled[color]);
  }
  for (const pile_key key : kPileKeys) {
    const Pile& pile = conditions.piles[key];
    file["enable"][pile_name(key)] = static_cast<int>(pile.is_enabled);
    file["pile"][pile_name(key)] = pile.size;
    file["additional"][pile_name(key)] = amount(pile.percent);
  }
  write_ratios(conditions.ratios, file);
}

}  // namespace

std::string dots_level_save(const Grid<dots_cell>& grid, const LevelConditions& conditions, Datetime saved_at) {
  const CivilTime time = saved_at.civil();
  Json file{{"version", "1"}, {"level_w", grid.width()}, {"level_h", grid.height()}};
  file["save_time"] =
      fmt::format("{:02}.{:02}.{:04} ({:02}:{:02})", time.day, time.month, time.year, time.hour, time.minute);
  for (const dots_cell& cell : grid) file["level"].push_back(cell_text(cell));
  write_conditions(conditions, file);
  return json_text(file);
}

}  // namespace puzzle
