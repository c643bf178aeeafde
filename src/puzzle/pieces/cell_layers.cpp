#include "puzzle/pieces/cell_layers.h"

#include <string>

#include "core/fonts.h"
#include "puzzle/board/sprites.h"
#include "runtime/draw.h"
#include "runtime/text.h"

namespace puzzle {
using namespace runtime;
namespace {

constexpr Color kIceColor{0, 255, 255};
constexpr double kIceAlpha = 0.3;
constexpr Color kIceNumberColor{0, 0, 255};
constexpr double kIceNumberInset = 10;
constexpr double kFrostAlpha = 0.85;
constexpr double kFrostWidth = 2;

// A portal is drawn once more over the piece that passes through it.
constexpr double kPortalOverlayAlpha = 0.3;

// A rim and glints in two corners, so that a field of ice reads as separate panes.
void draw_frost(Rect pane, double alpha) {
  const Paint frost{kWhite, alpha};
  draw_rect_outline(pane, frost, kFrostWidth);
  const auto at = [&](double x, double y) { return pane.position() + pane.size() * Vec2{x, y}; };
  draw_line(at(0.1, 0.22), at(0.22, 0.1), frost, kFrostWidth, Cap::round);
  draw_line(at(0.1, 0.34), at(0.34, 0.1), frost, kFrostWidth, Cap::round);
  draw_line(at(0.74, 0.9), at(0.9, 0.74), frost, kFrostWidth, Cap::round);
}

}  // namespace

void o_dots_iceblock::on_spawn() { fade_in(kIceAlpha); }

// It takes no part in the piece events, and removes itself.
void o_dots_iceblock::on_step() {
  event_zero_hp();
  event_destroy();
}

void o_dots_iceblock::on_zero_hp() { board.goals.add_progress(goal_key::iceblock); }

void o_dots_iceblock::on_draw() {
  const Rect square = Rect::around(position, Vec2{kCellSpacing, kCellSpacing} * scale_x);
  draw_rect(square, {kIceColor, alpha});
  draw_frost(square, kFrostAlpha * alpha / kIceAlpha);
  draw_text(std::to_string(hp), {square.right() - kIceNumberInset, square.y + kIceNumberInset},
            {.font = core::f_counter, .color = kIceNumberColor, .anchor = Anchor::centre});
}

void FloorPatch::on_spawn() { fade_in(); }

void FloorPatch::on_draw() { draw_art(dots_get_sprite(type)); }

void o_dots_portal::on_spawn() {
  fade_in();
  animation.open(AnimationSystem::portal);
}

void o_dots_portal::on_draw() { draw_at_alpha(alpha); }

void o_dots_portal::draw_label() const { draw_at_alpha(kPortalOverlayAlpha * alpha); }

// An entrance plays backwards, sucking in; an exit stands on its head.
void o_dots_portal::draw_at_alpha(double opacity) const {
  draw_sprite(animation.sprite(), position,
              {.frame = is_in_ ? animation.frame_count() - animation.frame() : animation.frame(),
               .scale = kArtScale * scale_x,
               .angle = is_in_ ? 0.0 : 180.0,
               .alpha = opacity});
}

}  // namespace puzzle
