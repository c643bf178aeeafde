/*
 * Opens and closes gates in groups: a marked move hits a closed gate, and its next step switches
 * the whole group. The state itself lives in the cell, as is_gate_closed.
 */
#include "puzzle/pieces/gate.h"

#include <utility>

#include "core/sounds.h"

namespace puzzle {
namespace {

constexpr int kOpenFrame = 0;
constexpr int kClosedFrame = 1;

}  // namespace

void o_dots_gate::on_spawn() {
  fade_in();
  animation.open(AnimationSystem::gate);
}

void o_dots_gate::on_move_marked(dots_color /*match_color*/) {
  if (!is_open()) hit();
}

// Hits are used up here without costing hp. They are cleared even when the gate is open, or an old
// hit would switch the group again once it closed.
void o_dots_gate::on_step() {
  // Of two gates of a group that one move hits, the second finds itself open already.
  if (std::exchange(pending_damage, 0) > 0 && !is_open()) {
    for (o_dots_gate& gate : board.all<o_dots_gate>()) {
      if (gate.group_ == group_) gate.toggle();
    }
    core::sound_arr_play(core::Sfx::gate_action);
    board.tutorial.is_gate_was_match = true;
  }
  animation.step();
}

void o_dots_gate::toggle() {
  if (is_open()) {
    animation.force(Animation::close);
  } else {
    animation.start(Animation::open);
  }
  // Inverts the flag, as is_open reads its opposite. It comes last because the branch above needs
  // the old state.
  place().is_gate_closed = is_open();
}

void o_dots_gate::draw_label() const {
  const int idle_frame = is_open() ? kOpenFrame : kClosedFrame;
  draw_art(animation.sprite(), animation.current() == Animation::idle ? idle_frame : animation.frame());
}

}  // namespace puzzle
