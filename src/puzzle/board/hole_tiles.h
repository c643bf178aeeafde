#pragma once

#include "puzzle/board/layout.h"
#include "puzzle/level/cell.h"

namespace puzzle {

// The frame of the 47-tile sheet that joins the hole in a cell to the holes around it.
int dots_autotile_get_image_index(const Grid<dots_cell>& grid, CellPos hole);

// Draws every region of holes as one rounded shape.
void dots_autotile_draw_tiles(const Grid<dots_cell>& grid, const BoardLayout& layout);

}  // namespace puzzle
