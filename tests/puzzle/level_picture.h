#pragma once

#include <string_view>
#include <vector>

#include "puzzle/level/level.h"

namespace puzzle {

using Picture = std::vector<std::string_view>;

// A level from rows of cells, set apart by blanks. A cell is a piece and any specials, joined by '+':
//
//   r g b y p   dots          ? random dot   ~ chameleon   . empty   # hole
//   pieces      stone bomb armor block turns twin box star key pacman charge flask bin bug link
//               fire blackfire spawner blackspawner
//   specials    ice chain lock gate in out powder pixel
//
// Values follow a name after colons: colour letters or "any", numbers (hit points, then the type's own number; both
// 1 when left out) and "on" for an open gate or a flask that fills once. A box has its content after '=':
//
//   "r+chain:2  pacman:b:5  box:2=key:r  .+gate:3:on  bug:5:3"
//
// The refill brings only purple dots, so it is easy to tell from the picture. There are 50 turns, and a goal of
// yellow dots that is out of reach.
Level level_from(const Picture& rows);

}  // namespace puzzle
