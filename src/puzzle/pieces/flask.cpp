/*
 * Counts three hits on a scanner, then marks random dots; a reusable one resets itself before it
 * marks them.
 */
#include "puzzle/pieces/flask.h"

#include <algorithm>

#include "core/sounds.h"
#include "puzzle/board/sprites.h"
#include "puzzle/pieces/targets.h"

namespace puzzle {
namespace {

constexpr int kHitsToFill = 3;

}  // namespace

o_dots_flask::o_dots_flask(const PieceSetup& setup)
    : Piece(setup), dots_to_mark_(setup.entry.number), is_can_be_destroyed_(setup.entry.flag) {
  // Replaces whatever hp the setup gave, since start_over and the choice of frame both count from
  // this number.
  hp = kHitsToFill;
}

void o_dots_flask::on_spawn() { fade_in(); }

void o_dots_flask::on_hit() { board.tutorial.is_was_scanner_hit = true; }

void o_dots_flask::on_zero_hp() {
  if (!is_can_be_destroyed_) start_over();
  for (o_dots_dot* dot : pick_free_dots(board, dots_to_mark_)) dot->flask_effect_appear();
  core::sound_arr_play(core::Sfx::finger_scanner);
  board.tutorial.is_director_scanner_activate = true;
}

void o_dots_flask::start_over() {
  hp = kHitsToFill;
  // Takes back its destruction, so that it stays on the board for another round.
  is_destroyed = is_blowing_up = false;
  // Blasts that stayed counted would hit it again, and three of them would fill it for ever.
  bomb_blasts = charge_bomb_blasts = 0;
}

// The frame rises with the hits: hp 3, 2 and 1 give 0, 1 and 2. At 0 hp the last frame stays.
void o_dots_flask::on_draw() { draw_art(dots_get_sprite(kType), kHitsToFill - std::max(hp, 1)); }

}  // namespace puzzle
