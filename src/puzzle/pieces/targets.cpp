/*
 * Answers which pieces blasts, pacmans and other effects may pick. The two cell lookups return
 * null for cells beside the board and filter by piece type; they differ in that shut and chained
 * cells hide a chip but do not by themselves stop a blast.
 */
#include "puzzle/pieces/targets.h"

#include "runtime/random.h"

namespace puzzle {
using namespace runtime;
namespace {

bool is_open_to_blasts(dots_type type) {
  using enum dots_type;
  return is_selectable(type) || is_block(type) || is_fire(type) ||
         is_one_of(type, bomb, stone, gravity_box, flask, bug, link);
}

bool is_chip(dots_type type) { return is_one_of(type, dots_type::dot, dots_type::key); }

}  // namespace

// A piece that is inactive or already destroyed yields null, so one blast does not pick what
// another has finished.
Piece* blast_target_at(const Board& board, CellPos cell) {
  const BoardCell* place = board.cells.find(cell);
  Piece* piece = place ? place->object_if(is_open_to_blasts) : nullptr;
  return piece && piece->is_active() && !piece->is_destroyed ? piece : nullptr;
}

// Makes no check of is_destroyed or is_active itself; callers that care must do so.
Chip* exposed_chip_at(const Board& board, CellPos cell) {
  const BoardCell* place = board.cells.find(cell);
  if (!place || place->is_shut() || place->chain) return nullptr;
  // The cast relies on is_chip letting through dots and keys alone. A null stays null.
  return static_cast<Chip*>(place->object_if(is_chip));
}

// Shuffling before the cut gives a random choice without repeats: 7 free dots and a count of 3
// give 3, while 2 free dots give both. The count must not be negative, since resize() would read
// it as a huge size.
std::vector<o_dots_dot*> pick_free_dots(const Board& board, int count) {
  std::vector<o_dots_dot*> dots = board.all<o_dots_dot>().those([](const o_dots_dot& dot) {
    return dot.hp > 0 && dot.is_active() && !dot.is_in_chain() && !dot.is_flask_effect;
  });
  chance().shuffle(dots);
  if (std::ssize(dots) > count) dots.resize(count);
  return dots;
}

}  // namespace puzzle
