/*
 * Draws colours by narrowing a list step by step. `candidates` starts from all colours and applies
 * the level's limits, and `dots_dot_generate_color` then favours or shuns colours by what lies
 * around the cell. Each narrowing is a preference that is dropped when no colour meets it, so a
 * draw always finds one.
 */
#include "puzzle/board/colors.h"

#include "puzzle/board/dot.h"
#include "runtime/random.h"

namespace puzzle {
using namespace runtime;
namespace {

// A few colours to draw from, off the heap.
class ColorList {
 public:
  template <class Test>
  ColorList those(Test test) const {
    ColorList chosen;
    chosen.size_ = 0;
    for (int i = 0; i < size_; ++i) {
      if (test(colors_[i])) chosen.colors_[chosen.size_++] = colors_[i];
    }
    return chosen;
  }

  // Narrows the list unless that would leave nothing.
  template <class Test>
  ColorList preferring(Test test) const {
    const ColorList chosen = those(test);
    return chosen.empty() ? *this : chosen;
  }

  bool empty() const { return size_ == 0; }
  // Needs a list that is not empty. The default list is full and `preferring` keeps at least one
  // colour; a list from `those` may have none.
  dots_color pick() const { return colors_[chance().integer(0, size_ - 1)]; }

 private:
  std::array<dots_color, kDotsColors.size()> colors_ = kDotsColors;
  int size_ = kDotsColors.size();
};

ColorList candidates(const Board& board, const ratio_column& ratios, std::optional<dots_color> avoided) {
  return ColorList{}
      .preferring([&](dots_color color) { return board.level.conditions.is_color_enabled[color]; })
      .preferring([&](dots_color color) { return ratios.bags[color] > 0; })
      .preferring([&](dots_color color) { return color != avoided; });
}

// Chameleons do not count: their colour will not last.
bool has_plain_dot(const Board& board, CellPos cell, dots_color color) {
  // Cells at the rim ask for neighbours beyond the grid.
  if (!board.cells.contains(cell)) return false;
  const auto* dot = static_cast<const o_dots_dot*>(board.cells[cell].object_of(dots_type::dot));
  return dot && !dot->is_rnd_per_turn() && dot->color == color;
}

}  // namespace

dots_color dots_dot_generate_color(Board& board, CellPos cell) {
  const ratio_column ratios = board.ratios();
  const bool is_reduced = board.do_no_generate_color.has_value();
  const ColorList colors = candidates(board, ratios, board.do_no_generate_color);

  const auto has = [&](CellPos offset, dots_color color) { return has_plain_dot(board, cell + offset, color); };
  const auto links = [&](dots_color color) { return has(kLeft, color) || has(kBelow, color) || has(kRight, color); };
  const auto completes_square = [&](dots_color color) {
    const auto towards = [&](CellPos side) { return has(side, color) && has(side + kBelow, color); };
    return has(kBelow, color) && (towards(kLeft) || towards(kRight));
  };

  // A failed roll favours colours that touch nothing; if each candidate would link, one of them is
  // drawn all the same.
  if (!chance().chance(is_reduced ? ratios.reduced_link_ratio : ratios.link_ratio)) {
    return colors.preferring([&](dots_color color) { return !links(color); }).pick();
  }
  // With no linking colour this is the full list, and the square step then changes nothing either,
  // since a square needs the dot below, which is itself a link.
  const ColorList linking = colors.preferring(links);
  const bool wants_square = chance().chance(is_reduced ? ratios.reduced_square_ratio : ratios.square_ratio);
  return (wants_square ? linking.preferring(completes_square) : linking).pick();
}

dots_color dots_dot_random_color(Board& board, std::optional<dots_color> excluded) {
  return candidates(board, board.ratios(), excluded).pick();
}

}  // namespace puzzle
