#pragma once

#include <optional>

#include "economy/level_progress.h"
#include "runtime/geometry.h"

// One group's page of the level map. Everything is placed by the x of the page's middle.
namespace economy {

// Half the height of the picture behind the cells.
inline constexpr double kPageHalfHeight = 211.5;

runtime::Vec2 cell_centre(double page_x, int index);
runtime::Rect cell_box(double page_x, int index);

struct PageLook {
  double x = 0;
  // Of the background and the cells.
  double alpha = 1;
  // The cell under the finger.
  std::optional<level_slot> selected_level;
  // The cell whose stars are flying in.
  std::optional<level_slot> hidden_stars;
};

// The background, the caption and the cells.
void draw_page(int group, const PageLook& look);
void draw_cell_stars(runtime::Vec2 cell, int lit_stars, double scale, double alpha);

}  // namespace economy
