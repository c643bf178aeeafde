/*
 * Paints a locked answer as a blurred picture with a padlock on top, and animates the two. The
 * tweens change scale, alpha and blur; paint reads them and gets the picture from canvas_of, which
 * repaints it when the blur has moved a step. After a dissolve, reset has to run before the next
 * locked answer is shown, or it would appear sharp and without a padlock.
 */
#include "messenger/answers/answer_lock.h"

#include <algorithm>
#include <cmath>

#include "core/palette.h"
#include "messenger/chat/message_painter.h"
#include "runtime/sprite.h"

namespace messenger {

using namespace runtime;

namespace {

constexpr Sprite kLock{"s_ui_lock"};
constexpr double kLockScale = 0.85;
constexpr double kBlurRadius = 8;
// Leaves the blurred edges room to fade out.
constexpr double kCanvasMargin = 3 * kBlurRadius;
// The blur clears in this many steps.
constexpr double kBlurSteps = 16;

}  // namespace

void AnswerLock::shake() {
  shaking_.stop();
  shaking_ =
      tween(owner_, rep_lock_scale_, 1.3, 0.45, {Ease::cubic_out}).then(rep_lock_scale_, 1, 1.2, {Ease::bounce_out});
}

void AnswerLock::dissolve() {
  // A shake still running would fight over the same scale. The padlock swells first, then fades
  // together with the blur.
  shaking_.stop();
  dissolving_ = tween(owner_, rep_lock_scale_, 1.2, 1, {Ease::elastic_in})
                    .then(rep_lock_alpha_, 0, 1, {Ease::sine_in_out})
                    .with(blur_, 0, 1, {Ease::sine_in_out});
}

void AnswerLock::reset() {
  shaking_.stop();
  dissolving_.stop();
  // A fresh tween also forgets the finished state, which has_dissolved would otherwise go on
  // reporting.
  dissolving_ = {};
  rep_lock_scale_ = rep_lock_alpha_ = blur_ = 1;
  canvases_.clear();
}

const Surface& AnswerLock::canvas_of(const OfferedAnswer& answer) const {
  // Rounds up to sixteenths, so 0.51 becomes 0.5625 and a dissolve needs few repaints. The
  // comparison below can be exact because sixteenths have no rounding error.
  const double blur = std::ceil(blur_ * kBlurSteps) / kBlurSteps;
  std::erase_if(canvases_, [&](const Canvas& canvas) { return canvas.blur != blur; });
  const auto kept = std::ranges::find(canvases_, answer.message.node, &Canvas::node);
  if (kept != canvases_.end()) return kept->surface;

  MessageColors colors = answer_colors(0);
  colors.text = mix(colors.text, core::color_gray, blur);
  // The message sits 24 in from each side, so an answer of 200 by 60 gets a canvas of 248 by 108.
  const Rect box{{kCanvasMargin, kCanvasMargin}, answer.size};
  const auto paint = [&] { draw_message(answer.message, box, colors, 1); };
  canvases_.push_back({answer.message.node, blur, paint_surface(box.grown(kCanvasMargin).size(), paint)});
  return canvases_.back().surface;
}

void AnswerLock::paint(const OfferedAnswer& answer, Rect box, double alpha) const {
  const Surface& canvas = canvas_of(answer);
  // canvas_of has just dropped pictures with another blur, so the first one's blur holds for this
  // answer too. It must be called before front(), as the list may be empty until then.
  draw_surface(canvas, box.grown(kCanvasMargin).position(), {alpha, canvases_.front().blur * kBlurRadius});

  const bool is_enough = story::chat_message_is_reputation_enough(answer.message);
  draw_sprite(kLock, box.centre(),
              {.frame = is_enough ? 1 : 0,
               .scale = kLockScale * rep_lock_scale_,
               .color = is_enough ? core::color_green : core::color_red,
               .alpha = alpha * std::pow(rep_lock_alpha_, 3)});
}

}  // namespace messenger
