/*
 * Turns the text of a level file into a Level, and throws an Error at the first thing it cannot
 * accept. Control runs from dots_level_load down through the grid and the conditions to small
 * helpers that each read one member and check its type and range. The cells are JSON texts inside
 * the JSON file, so each is parsed a second time. The calls to within on the way down build the
 * message that tells where the fault lies.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "puzzle/level/entry_format.h"
#include "puzzle/level/level_file.h"
#include "runtime/data_folders.h"
#include "runtime/diagnostics.h"
#include "runtime/json.h"

namespace puzzle {
using namespace runtime;
namespace {

// Says where in the file a fault lies by putting the place before its message.
template <class Read>
auto within(std::string_view place, Read read) {
  // Nested calls put the outermost place first, as in "name: cell (3, 4): ...". Exceptions of
  // other types pass through unchanged.
  try {
    return read();
  } catch (const Error& error) {
    throw Error(fmt::format("{}: {}", place, error.what()));
  }
}

[[noreturn]] void reject(std::string_view key, std::string_view expected) {
  throw Error(fmt::format("\"{}\" must be {}", key, expected));
}

bool has_member(const Json& parent, std::string_view key) { return !json_member(parent, key).is_null(); }

const Json& read_object(const Json& parent, std::string_view key) {
  const Json& member = json_member(parent, key);
  if (!member.is_object()) reject(key, "an object");
  return member;
}

int read_count(const Json& parent, std::string_view key, CountRange range) {
  // The count is tested for presence before it is dereferenced, so a value that is no integer is
  // refused with the same message as one out of range.
  const auto count = json_int(json_member(parent, key));
  if (!count || *count < range.low || *count > range.high) {
    reject(key, fmt::format("a whole number from {} to {}", range.low, range.high));
  }
  return *count;
}

int read_optional_count(const Json& parent, std::string_view key) {
  // Only an absent or null member gives 0; one that is there but malformed or out of range still
  // throws.
  return has_member(parent, key) ? read_count(parent, key, {0, kMaxCount}) : 0;
}

bool read_flag(const Json& parent, std::string_view key) {
  const auto flag = json_bool(json_member(parent, key));
  if (!flag) reject(key, "true or false");
  return *flag;
}

bool read_optional_flag(const Json& parent, std::string_view key) {
  return has_member(parent, key) && read_flag(parent, key);
}

double read_amount(const Json& value, std::string_view key) {
  const auto number = json_number(value);
  // The bound is on the magnitude, so negative amounts pass.
  if (!number || std::abs(*number) > kMaxCount) reject(key, fmt::format("a number of at most {}", kMaxCount));
  // Keeps two decimals, as the writer does: 0.456 becomes 0.46.
  return std::round(*number * 100) / 100;
}

dots_color read_color(const Json& parent, std::string_view key) {
  const auto color = color_from_letter(json_string(json_member(parent, key)).value_or(""));
  if (!color) reject(key, "a colour letter");
  return *color;
}

// The special names count only for the piece types that can have them. Anything else comes out as
// fixed, and read_entry then passes the same "c" member to read_color, which throws unless it is a
// colour letter.
ColorRule read_color_rule(const Json& json, dots_type type) {
  const std::string name = json_string(json_member(json, "c")).value_or("");
  if (type == dots_type::dot && name == kRandomColorName) return ColorRule::random;
  if (type == dots_type::dot && name == kChameleonColorName) return ColorRule::chameleon;
  if (type == dots_type::color_block && name == kAnyColorName) return ColorRule::any;
  return ColorRule::fixed;
}

// Reads the type first, because its format decides which other members are required. The caller's
// predicate says which types may stand in the place being read.
dots_entry read_entry(const Json& json, bool (*is_allowed_here)(dots_type)) {
  const int code = read_count(json, "t", {0, kMaxCount});
  const EntryFormat* format = entry_format(code);
  // The null test has to come first: a code without a format has no type to ask the predicate
  // about.
  if (!format || !is_allowed_here(format->type)) throw Error(fmt::format("type {} cannot stand here", code));

  dots_entry entry{.type = format->type, .color_rule = read_color_rule(json, format->type)};
  if (format->hp) entry.hp = read_count(json, "h", *format->hp);
  if (format->number) entry.number = read_count(json, format->number_key, *format->number);
  if (!format->flag_key.empty()) entry.flag = read_flag(json, format->flag_key);
  // A colour with a rule of its own has no letter to read, so entry.color keeps its default.
  if (format->colors > 0 && entry.color_rule == ColorRule::fixed) entry.color = read_color(json, "c");
  if (format->colors > 1) entry.color_2 = read_color(json, "c2");
  if (entry.type == dots_type::gravity_box) {
    // The recursion ends after one level, since fits_in_gravity_box does not admit another gravity
    // box.
    entry.held = std::make_shared<dots_entry>(read_entry(read_object(json, "ob"), fits_in_gravity_box));
  }
  return entry;
}

dots_cell read_cell(const Json& text) {
  const auto json = json_parse(json_string(text).value_or(""));
  if (!json || !json->is_object()) throw Error("not the text of a JSON object");

  dots_cell cell;
  if (has_member(*json, "o")) {
    // The piece of a cell may be of any known type that is not a special; specials have their
    // place under "s".
    cell.object = read_entry(read_object(*json, "o"), [](dots_type type) { return !is_special(type); });
  }
  if (!has_member(*json, "s")) return cell;
  for (const auto& item : read_object(*json, "s").items()) {
    const dots_entry special = read_entry(item.value(), is_special);
    // The key must repeat the type code inside the entry: "13" with "t" 13 passes, "5" with "t" 13
    // is refused. As keys of an object are unique, no type can come twice.
    if (item.key() != std::to_string(static_cast<int>(special.type))) reject(item.key(), "a special of that type");
    cell.set_special(special);
  }
  return cell;
}

Grid<dots_cell> read_grid(const Json& file) {
  const int width = read_count(file, "level_w", {1, kMaxLevelSide});
  const int height = read_count(file, "level_h", {1, kMaxLevelSide});
  Grid<dots_cell> grid(width, height);
  const Json& texts = json_member(file, "level");
  // A board of 3 by 4 needs exactly 12 texts. With the size checked here, the loop below can index
  // texts without a test of its own.
  if (!texts.is_array() || std::ssize(texts) != grid.size()) {
    reject("level", fmt::format("an array of {} cells", grid.size()));
  }
  for (int i = 0; i < grid.size(); ++i) {
    const CellPos at = grid.position(i);
    grid[at] = within(fmt::format("cell ({}, {})", at.x, at.y), [&] { return read_cell(texts[i]); });
  }
  return grid;
}

// Older files hold a single number, which stands for [number, 0].
double read_row_value(const Json& parent, std::string_view key, std::size_t column) {
  const Json& row = json_member(parent, key);
  // With three or more thresholds a single number is not enough: column 2 falls through to the
  // next test and is refused as not being an array.
  if (row.is_number() && column < 2) return column == 0 ? read_amount(row, key) : 0;
  if (!row.is_array() || column >= row.size()) reject(key, "an array with a number for each threshold");
  return read_amount(row[column], key);
}

std::vector<ratio_column> read_ratios(const Json& file) {
  constexpr std::string_view kKey = "flex_ratio_settings";
  // Without thresholds the level gets two columns, at 0 and at the unused threshold. That is what
  // lets the single numbers of older files fill both.
  const Json thresholds = has_member(file, kKey) ? json_member(file, kKey) : Json{0, kUnusedThreshold};
  if (!thresholds.is_array() || thresholds.empty()) reject(kKey, "an array of numbers");

  const Json& goals = read_object(file, "goals");
  const Json& bags = read_object(file, "chance");
  // The thresholds fix the number of columns. A row shorter than that is refused, while surplus
  // numbers at its end are ignored.
  std::vector<ratio_column> columns(thresholds.size());
  for (std::size_t i = 0; i < columns.size(); ++i) {
    columns[i] = {.threshold = read_amount(thresholds[i], kKey),
                  .reduced_link_ratio = read_row_value(goals, "reduced_link_ratio", i),
                  .link_ratio = read_row_value(goals, "link_ratio", i),
                  .reduced_square_ratio = read_row_value(goals, "reduced_square_ratio", i),
                  .square_ratio = read_row_value(goals, "square_ratio", i)};
    for (const dots_color color : kDotsColors) {
      columns[i].bags[color] = within("chance", [&] { return read_row_value(bags, color_letter(color), i); });
    }
  }
  return columns;
}

Pile read_pile(const Json& file, std::string_view name) {
  const Json& sizes = read_object(file, "pile");
  const Json& percent = json_member(json_member(file, "additional"), name);
  Pile pile{.is_enabled = within("enable", [&] { return read_optional_flag(json_member(file, "enable"), name); }),
            .size = within("pile", [&] { return read_optional_count(sizes, name); })};
  // Without a percentage of its own the pile keeps the default of 10 from Pile.
  if (!percent.is_null()) pile.percent = within("additional", [&] { return read_amount(percent, name); });
  return pile;
}

LevelConditions read_conditions(const Json& file) {
  LevelConditions conditions{.ratios = read_ratios(file)};
  const Json& goals = read_object(file, "goals");
  conditions.max_turns = read_count(goals, "max_turns", {0, kMaxCount});
  for (const goal_key goal : kGoalKeys) {
    // These goals are made from the pacman count by goals_in_play, so a file is not asked for
    // them.
    if (is_pacman_color_goal(goal)) continue;
    conditions.goals[goal] = within("goals", [&] { return read_optional_count(goals, goal_name(goal)); });
  }

  const Json& enable = read_object(file, "enable");
  for (const dots_color color : kDotsColors) {
    conditions.is_color_enabled[color] =
        within("enable", [&] { return read_optional_flag(enable, color_letter(color)); });
  }
  // One colour is enough for a level to load; level_faults is stricter and asks for two.
  if (std::ranges::count(conditions.is_color_enabled.values, true) == 0) reject("enable", "1 for at least one colour");

  for (const pile_key pile : kPileKeys) conditions.piles[pile] = read_pile(file, pile_name(pile));
  return conditions;
}

}  // namespace

std::string level_file_name(std::string_view name) { return fmt::format("levels/quendrel_{}.save", name); }

Level dots_level_load(std::string_view text, std::string_view source_name) {
  // Without a line break find returns npos, and substr then takes the whole text. The parser is
  // handed the source name itself, so the call stays outside within.
  const Json file = json_parse_or_throw(text.substr(0, text.find('\n')), source_name);
  return within(source_name, [&] {
    // A save time that is missing or not a string is no fault and leaves the field empty.
    Level level{.save_time = json_string(json_member(file, "save_time")).value_or("")};
    level.grid = read_grid(file);
    level.conditions = read_conditions(file);
    return level;
  });
}

Level dots_level_read(std::string_view file_name) {
  const auto text = data_folders().read(file_name);
  if (!text) throw Error(fmt::format("{}: the file is missing", file_name));
  return dots_level_load(*text, file_name);
}

}  // namespace puzzle
