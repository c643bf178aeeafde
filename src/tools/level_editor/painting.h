#pragma once

#include "puzzle/level/cell.h"
#include "tools/level_editor/palette_table.h"

// What a stroke of the editor's brush does to a cell.
namespace tools {

// The chosen palette row with its current values.
struct Brush {
  const palette_entry* row = nullptr;
  PaletteValue first = 0;
  PaletteValue second = 0;
};

// The entry that the brush lays, with the values in the keys of its type; the gravity box's content is left out.
puzzle::dots_entry brush_entry(const Brush& brush);

// In the frame in which the button goes down, with the portal chosen: a portal of the brush's number swaps
// entrance and exit, one of another number goes.
void press_portal(puzzle::dots_cell& cell, const Brush& brush);

// In every frame in which the button is down. Every stroke takes the cell's chain off; only a chain laid on a dot or
// a key puts one back.
void paint_cell(puzzle::dots_cell& cell, const Brush& brush);

}  // namespace tools
