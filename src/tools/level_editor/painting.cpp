/*
 * Turns the chosen palette row and its two values into a dots_entry and puts that into a cell.
 * brush_entry makes the entry, with set_values choosing the fields by type; paint_cell then lays
 * it as the cell's object or as one of its specials. press_portal changes a portal that is already
 * there. Strokes repeat while the button is held, so painting the same cell again has to leave it
 * stable.
 */
#include "tools/level_editor/painting.h"

#include <memory>

#include "puzzle/level/entry_format.h"

namespace tools {
using namespace puzzle;
namespace {

// A truth value counts as 0 or 1, and a colour name as 0.
int number_of(const PaletteValue& value) {
  if (const int* number = std::get_if<int>(&value)) return *number;
  if (const bool* flag = std::get_if<bool>(&value)) return *flag ? 1 : 0;
  return 0;
}

bool flag_of(const PaletteValue& value) { return number_of(value) != 0; }

// A colour letter, or one of the names for a colour drawn later.
void set_color(dots_entry& entry, const PaletteValue& value) {
  // A value that is no name, such as the 0 that a Brush starts with, leaves the entry's colour as
  // it was.
  const auto* name = std::get_if<std::string_view>(&value);
  if (!name) return;
  if (*name == kRandomColorName) {
    entry.color_rule = ColorRule::random;
  } else if (*name == kChameleonColorName) {
    entry.color_rule = ColorRule::chameleon;
  } else if (*name == kAnyColorName) {
    entry.color_rule = ColorRule::any;
  } else if (const auto color = color_from_letter(*name)) {
    entry.color = *color;
  }
}

void set_second_color(dots_entry& entry, const PaletteValue& value) {
  const auto* name = std::get_if<std::string_view>(&value);
  if (const auto color = color_from_letter(name ? *name : "")) entry.color_2 = *color;
}

void set_values(dots_entry& entry, const Brush& brush) {
  using enum dots_type;
  // The order of the values follows the palette rows: a charge bomb has its colour first and its
  // hp second, a color block the reverse. So the values 2 and "g" give a color block hp 2 and the
  // colour g. A change to a row's columns needs the same change here.
  switch (entry.type) {
    case dot:
    case key: set_color(entry, brush.first); break;
    case stone:
    case bomb:
    case chain:
    case bomb_block:
    case gravity_box:
    case iceblock: entry.hp = number_of(brush.first); break;
    case charge_bomb:
    case pacman:
      set_color(entry, brush.first);
      entry.hp = number_of(brush.second);
      break;
    case gate:
    case flask:
      entry.number = number_of(brush.first);
      entry.flag = flag_of(brush.second);
      break;
    case twin_block:
      set_color(entry, brush.first);
      set_second_color(entry, brush.second);
      break;
    case color_block:
      entry.hp = number_of(brush.first);
      set_color(entry, brush.second);
      break;
    case portal:
      entry.number = number_of(brush.first);
      entry.flag = true;
      break;
    case turn_block:
    case bin: entry.number = number_of(brush.first); break;
    case bug:
      entry.number = number_of(brush.first);
      entry.hp = number_of(brush.second);
      break;
    default: break;
  }
}

void clear(dots_cell& cell) { cell = dots_cell{}; }

}  // namespace

dots_entry brush_entry(const Brush& brush) {
  // The row must be set. The eraser's row has no type and gives a space.
  dots_entry entry{.type = brush.row->type.value_or(dots_type::space)};
  set_values(entry, brush);
  return entry;
}

void press_portal(dots_cell& cell, const Brush& brush) {
  const dots_entry* portal = cell.find_special(dots_type::portal);
  if (!portal) return;
  if (portal->number == number_of(brush.first)) {
    // Changed as a copy and set again, since the portal is reached through a pointer to const.
    // With brush number 3, a portal 3 has its flag flipped and a portal 5 is deleted.
    dots_entry swapped = *portal;
    swapped.flag = !swapped.flag;
    cell.set_special(swapped);
  } else {
    cell.delete_special(dots_type::portal);
  }
}

void paint_cell(dots_cell& cell, const Brush& brush) {
  cell.delete_special(dots_type::chain);
  if (!brush.row->type) {
    clear(cell);
    return;
  }
  dots_entry entry = brush_entry(brush);
  using enum dots_type;
  switch (entry.type) {
    case space:
      // Clearing first takes the specials away too, so the space ends up alone in its cell.
      clear(cell);
      cell.object = entry;
      break;
    case gravity_box:
      if (cell.object && fits_in_gravity_box(cell.object->type)) {
        // The old object has to be copied into the box before the box takes its place. An empty
        // cell or an object that does not fit gets no box.
        entry.held = std::make_shared<const dots_entry>(*cell.object);
        cell.object = entry;
      }
      break;
    case chain:
      if (cell.holds(dot) || cell.holds(key)) cell.set_special(entry);
      break;
    case portal:
      // A portal already there stays, or the next frame of a held stroke would set its flag back
      // to true.
      if (!cell.find_special(portal)) cell.set_special(entry);
      break;
    default:
      // A special joins the object in the cell; anything else replaces the object and leaves the
      // specials.
      if (is_special(entry.type)) {
        cell.set_special(entry);
      } else {
        cell.object = entry;
      }
  }
}

}  // namespace tools
