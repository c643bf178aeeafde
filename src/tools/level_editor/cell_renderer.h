#pragma once

#include "puzzle/level/cell.h"
#include "puzzle/level/grid.h"
#include "runtime/geometry.h"
#include "runtime/surface.h"

// Still pictures of a board as its level describes it: no pieces are made, and only a black fire moves.
namespace tools {

struct CellDrawing {
  // The top-left corner of cell (0, 0).
  runtime::Vec2 shift;
  double size = 0;
  // Of a dot; only the black fire uses it.
  double radius = 0;
  // Hit points, turns and numbers. A pacman shows its hit points always.
  bool is_draw_text = true;
  // The frame count that makes a black fire pulse.
  double pulse = 0;
};

// The cell's outline, its piece and its specials, the specials on top.
void dots_level_draw(const puzzle::Grid<puzzle::dots_cell>& grid, puzzle::CellPos cell, const CellDrawing& how);

// The piece that the brush lays, as the editor shows it under the board: without the cell's outline, a chain, a box
// and a lock drawn whole, the ice block stronger, a pacman's count plain and a bug's count at the top.
void dots_draw_chosen_piece(const puzzle::dots_entry& entry, runtime::Rect box);

inline constexpr double kPreviewSide = 190;

// The whole board without labels, centred across a square picture and starting at its top; transparent around.
runtime::Surface dots_level_generate_preview(const puzzle::Grid<puzzle::dots_cell>& grid, double side = kPreviewSide);

}  // namespace tools
