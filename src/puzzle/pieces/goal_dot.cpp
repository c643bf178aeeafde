#include "puzzle/pieces/goal_dot.h"

#include "core/sounds.h"
#include "puzzle/board/sprites.h"

namespace puzzle {
using namespace runtime;
namespace {

constexpr double kSlideDistance = 5 * kDotsRadius;
constexpr double kSlideSeconds = 0.5;

}  // namespace

void o_dots_goal_dot::on_spawn() {
  drop_in();
  fade_in();
}

// It takes no part in the piece events, and removes itself once it has landed.
void o_dots_goal_dot::on_step() {
  if (!is_moving()) event_zero_hp();
  if (is_destroyed && follow_destroy_tween()) {
    destroy();
  } else {
    step_physics();
  }
}

void o_dots_goal_dot::on_zero_hp() {
  // One that a pacman has eaten fades where it stands.
  if (is_destroy_event) {
    tween(*this, position.y, position.y + kSlideDistance, kSlideSeconds);
    board.goals.add_progress(goal_key::goal_dot);
  }
  destroy_tween = tween(*this, alpha, 0, kRemovalSeconds, {.delay = destroy_delay});
  core::sound_arr_play(core::Sfx::goal_dot);
}

void o_dots_goal_dot::on_draw() { draw_art(dots_get_sprite(kType)); }

}  // namespace puzzle
