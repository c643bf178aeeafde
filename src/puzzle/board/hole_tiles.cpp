#include "puzzle/board/hole_tiles.h"

#include <algorithm>

#include "puzzle/board/palette.h"
#include "runtime/sprite.h"

namespace puzzle {
using namespace runtime;
namespace {

constexpr Sprite kTiles{"spr_hole_tiles"};
constexpr Sprite kGrayTiles{"spr_hole_tiles_gray"};

// In the order of a mask's bits, from the lowest.
constexpr std::array<CellPos, 8> kNeighbours{{{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}}};

// For each tile of the sheet, the neighbours that are not holes.
constexpr std::array<unsigned, 47> kTileMasks{
    1,  4,  5,  16,  17,  20,  21,  64,  65,  68,  69,  80, 81, 84,  85,  193, 197, 209, 213, 7,   23,  71,  87, 28,
    92, 29, 93, 112, 113, 116, 117, 221, 119, 199, 215, 31, 95, 124, 125, 241, 245, 223, 247, 253, 127, 255, 0};

}  // namespace

int dots_autotile_get_image_index(const Grid<dots_cell>& grid, CellPos hole) {
  const auto is_hole = [&](CellPos offset) {
    const dots_cell* cell = grid.find(hole + offset);
    return cell && cell->holds(dots_type::space);
  };
  unsigned mask = 0;
  for (std::size_t bit = 0; bit < kNeighbours.size(); ++bit) {
    // A corner joins only together with both sides next to it, which keeps every mask within the sheet.
    const CellPos offset = kNeighbours[bit];
    if (!is_hole(offset) || !is_hole({offset.x, 0}) || !is_hole({0, offset.y})) mask |= 1U << bit;
  }
  return static_cast<int>(std::ranges::find(kTileMasks, mask) - kTileMasks.begin());
}

void dots_autotile_draw_tiles(const Grid<dots_cell>& grid, const BoardLayout& layout) {
  const Sprite sheet = dots_palette().is_gray_mode ? kGrayTiles : kTiles;
  for (int i = 0; i < grid.size(); ++i) {
    const CellPos at = grid.position(i);
    if (!grid[at].holds(dots_type::space)) continue;
    draw_sprite_stretched(sheet, layout.box_of(at), {.frame = dots_autotile_get_image_index(grid, at)});
  }
}

}  // namespace puzzle
