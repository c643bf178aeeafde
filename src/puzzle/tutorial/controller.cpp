/*
 * Drives the lessons of a level frame by frame. The running lesson is stepped, recorded as
 * finished when it reports so, and kept until it has faded out; then the director names its
 * follow-up. With nothing running, the director looks for an event among the board's tutorial
 * flags. After both, the rule about loops is copied to the board.
 */
#include "puzzle/tutorial/controller.h"

#include "core/debug.h"
#include "puzzle/flow/level_core.h"

namespace puzzle {

// The director is built from progress_, so progress_ must stay declared before it.
o_dots_tutorial_controller::o_dots_tutorial_controller(o_dots_core& level)
    : BoardObject(level.board), level_(level), director_(level.id, progress_.is_finished(Lesson::pacman)) {}

void o_dots_tutorial_controller::on_create() {
  for (const Lesson lesson : kLessons) texts_[lesson] = tutorial_text_of(lesson);
  start(director_.on_start());
  update_move_rule();
}

void o_dots_tutorial_controller::on_step() {
  if (running_) {
    const PlayState play{.is_board_idle = level_.gameflow.is_idle(),
                         .is_booster_armed = level_.boosters.selected().has_value()};
    // Recorded as soon as the goal is met, while the hint is still fading.
    if (running_->step(play)) progress_.finish(running_->lesson());
    if (running_->has_faded_out()) start(director_.next_after(running_->lesson()));
  }
  // Events raised during a lesson keep their flags up and are picked up here afterwards.
  if (!running_) start(director_.take_event(board.tutorial));
  update_move_rule();
}

void o_dots_tutorial_controller::on_draw() {
  if (running_) running_->draw(texts_[running_->lesson()]);
}

void o_dots_tutorial_controller::start(std::optional<Lesson> lesson) {
  running_.reset();
  // A finished lesson also cuts off its follow-up, which is looked up only after a lesson has run.
  if (!lesson || progress_.is_finished(*lesson)) return;
  core::log("Запускаем туториал", static_cast<int>(*lesson));
  running_.emplace(board, *lesson);
}

void o_dots_tutorial_controller::update_move_rule() {
  // Written every frame, so the rule falls away as soon as the lesson is done or gone.
  board.tutorial.is_loop_required = running_ && running_->is_loop_required();
}

}  // namespace puzzle
