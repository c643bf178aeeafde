#pragma once

#include "puzzle/board/board.h"

// Where the colours of new dots come from. Both generators draw among the level's enabled colours whose bag is not
// empty. With none left they give up the colour to be avoided, and then the bags.
namespace puzzle {

// The colour for a refill dot in a cell: by the level's ratios it continues a line, completes a square, or links
// with nothing. It looks only sideways and down, since the refill colours from the bottom up.
dots_color dots_dot_generate_color(Board& board, CellPos cell);

dots_color dots_dot_random_color(Board& board, std::optional<dots_color> excluded = std::nullopt);

}  // namespace puzzle
