/*
 * Takes one lesson from its delay to its fulfilment. Preparation clears the awaited flag and picks
 * the demo, then step() moves the timers, the fades and the demo before it tests whether the
 * lesson is done. The board's tutorial flags are the channel by which pieces report the player's
 * actions. Fulfilment is reported once; the steps after it still serve the fading.
 */
#include "puzzle/tutorial/running_lesson.h"

#include "puzzle/board/piece.h"
#include "puzzle/flow/available_moves.h"
#include "puzzle/hud/hint.h"
#include "runtime/maths.h"

namespace puzzle {
using namespace runtime;
namespace {

constexpr int kAppearFrames = 42;
constexpr int kSoonerAppearFrames = 36;
constexpr int kHintFrames = 4 * kFramesPerSecond;
// A full fade takes 17 frames.
constexpr double kFadePerFrame = 0.06;

constexpr Color kHintColor = color_hex(0x575757);
constexpr double kHintScale = 1.1;
constexpr double kHintDrop = 50;

}  // namespace

RunningLesson::RunningLesson(Board& board, Lesson lesson)
    : board_(board),
      lesson_(lesson),
      entry_(tutorial_entry_of(lesson)),
      appear_delay_(entry_.appears_sooner ? kSoonerAppearFrames : kAppearFrames),
      live_timer_(kHintFrames) {}

// True in the one frame in which the lesson becomes fulfilled. The demo is stepped before the
// test, so a square that cannot be replaced ends the lesson in the same frame.
bool RunningLesson::step(PlayState play) {
  if (appear_delay_ > 0) --appear_delay_;
  if (!is_ready_) prepare();
  // Runs only while the hint is on show, so the delay does not eat into its four seconds.
  if (is_on_show() && live_timer_ > 0) --live_timer_;
  hint_alpha_ = approach(hint_alpha_, is_on_show() && !play.is_booster_armed ? 1 : 0, kFadePerFrame);
  step_demo(play);

  if (is_done_) return false;
  is_done_ = is_fulfilled(play);
  return is_done_;
}

// Only what happens from now on counts.
void RunningLesson::prepare() {
  const auto is_being_removed = [](const Piece& link) { return link.is_destroyed; };
  // Leaves is_ready_ down, so the next step tries again.
  if (entry_.waits_for_links && board_.pieces(dots_type::link).any(is_being_removed)) return;

  if (entry_.awaited) board_.tutorial.*entry_.awaited = false;
  if (entry_.demo == DemoKind::square) demo_ = TutorialDemo::of_any_square(board_);
  if (entry_.demo == DemoKind::pacman_row) {
    demo_ = TutorialDemo::of_pacman_row(board_);
    // step_demo() reads these two to tell that the row may have changed; older matches and
    // boosters must not hide it.
    board_.tutorial.is_was_match = board_.tutorial.is_booster_used = false;
  }
  is_ready_ = true;
}

void RunningLesson::step_demo(PlayState play) {
  // A booster may have broken the square up.
  if (demo_ && entry_.demo == DemoKind::square && !is_done_ && play.is_board_idle && !demo_->is_square_on(board_)) {
    demo_ = TutorialDemo::of_any_square(board_);
  }
  const bool has_row_changed =
      entry_.demo == DemoKind::pacman_row && (board_.tutorial.is_was_match || board_.tutorial.is_booster_used);
  // Makes way as soon as the player begins a path.
  if (demo_) demo_->step(is_on_show() && board_.path.size() == 0 && !has_row_changed, kFadePerFrame);
}

// A square lesson with no square to show has nothing to teach and ends. A missing pacman row does
// not end its lesson, which still waits for the damage.
bool RunningLesson::is_fulfilled(PlayState play) const {
  if (entry_.demo == DemoKind::square && !demo_) return true;
  const bool has_happened = !entry_.awaited || board_.tutorial.*entry_.awaited;
  return entry_.is_timed ? play.is_booster_armed || (has_happened && live_timer_ == 0) : has_happened;
}

bool RunningLesson::is_loop_required() const {
  // Without a loop on the board the demand is dropped, as the player could not make any allowed
  // move.
  return entry_.is_squares_only && !is_done_ && !dots_find_loop(board_).empty();
}

void RunningLesson::draw(std::string_view text) const {
  if (demo_) demo_->draw(board_.layout);
  // The hint slides as it fades: the shift is -50 at alpha 0, -25 at 0.5 and 0 when fully shown.
  draw_hint(text, board_.layout,
            {.color = kHintColor, .alpha = hint_alpha_, .scale = kHintScale, .shift_y = (hint_alpha_ - 1) * kHintDrop});
}

}  // namespace puzzle
