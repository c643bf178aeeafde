/*
 * Closes a turn in a fixed order: it is counted, keys and pacmans act, both kinds of fire spread,
 * dots and bugs act, and the links come last. The pulse of the turns counter stands apart from
 * this and works from the number of remaining turns alone.
 */
#include "puzzle/flow/turn_end.h"

#include <utility>

#include "puzzle/board/piece.h"
#include "puzzle/pieces/rules.h"

namespace puzzle {
using namespace runtime;
namespace {

constexpr int kFewTurns = 5;

void end_turn_of(Board& board, dots_type type) {
  for (Piece& piece : board.pieces(type)) {
    piece.on_turn_end();
    // Cleared only after on_turn_end, which can therefore still tell whether the piece was hit
    // during this turn.
    piece.is_was_hit = false;
  }
}

void spread_unless_put_out(Board& board, dots_type fire_type, bool& was_put_out) {
  // The flag is read and cleared in one step, so putting out a fire holds back a single spread and
  // the next turn starts afresh.
  if (!std::exchange(was_put_out, false)) dots_fire_generate_new_fire(board, fire_type);
}

}  // namespace

void dots_next_turn(Board& board) {
  board.goals.count_turn();
  end_turn_of(board, dots_type::key);
  end_turn_of(board, dots_type::pacman);
  spread_unless_put_out(board, dots_type::fire, board.is_fired_dot_was_destroyed);
  spread_unless_put_out(board, dots_type::black_fire, board.is_black_fire_was_destroyed);
  end_turn_of(board, dots_type::dot);
  end_turn_of(board, dots_type::bug);
  dots_links_end_turn(board);
  board.do_no_generate_color.reset();
}

void TurnsCounterPulse::update(Object& owner, int remain_turns) {
  if (remain_turns > kFewTurns) {
    beat_.stop();
    // The beat may be stopped in mid-swell, so the scale has to be put back by hand.
    scale_ = 1;
  } else if (!is_enabled()) {
    // Begun only when no beat is playing: going from 5 turns to 4 leaves the running loop alone
    // instead of starting it over.
    beat_ = timer(owner, 1).then(scale_, 1.3, 0.2, {Ease::cubic_out}).then(scale_, 1, 0.8, {Ease::back_out});
    beat_.repeat(Repeat::loop);
  }
}

}  // namespace puzzle
