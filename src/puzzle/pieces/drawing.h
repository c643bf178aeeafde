#pragma once

#include "puzzle/board/piece.h"
#include "runtime/font.h"

// What several kinds of piece draw alike.
namespace puzzle {

// The frame of a piece that breaks after one or two hits. Its idle sprite has a frame for each hit left, and keeps
// showing the old one until the delayed animation of a hit has begun.
int breakable_frame(const Piece& piece);

// White and centred on the piece, at its alpha; a long number is made smaller.
void draw_number_on(const Piece& piece, int number, runtime::Font font, double scale = 1, double angle = 0);

}  // namespace puzzle
