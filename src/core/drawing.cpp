/*
 * Builds outlined text, starbursts and rings from the runtime's basic drawing calls, with angles
 * in degrees.
 */
#include "core/drawing.h"

#include "core/strings.h"

namespace core {

using namespace runtime;

namespace {

constexpr double kFullTurn = 360;

}  // namespace

void draw_text_outline(std::string_view text, Vec2 position, const TextStyle& style, const Outline& outline) {
  constexpr double kFirstAngle = 45;
  const std::string lines = string_replace_all(text, "#", "\n");
  TextStyle outline_style = style;
  outline_style.color = outline.color;
  // The default eight steps put copies at 45, 90, 135 degrees and so on. The text itself is drawn
  // last, to lie on top of them.
  for (int i = 0; i < outline.steps; ++i) {
    draw_text(lines, position + polar(outline.radius, kFirstAngle + i * kFullTurn / outline.steps), outline_style);
  }
  draw_text(lines, position, style);
}

void draw_starburst(Vec2 centre, int number_of_rays, double ray_length, double angle, Paint paint) {
  constexpr double kTipSlant = 10;
  for (int i = 0; i < number_of_rays; ++i) {
    // Eight rays stand 45 degrees apart and each fills the first 22.5, leaving the rest as its
    // gap.
    const double step = kFullTurn / number_of_rays;
    const double edge = i * step - angle;
    draw_triangle(centre, centre + polar(ray_length, edge), centre + polar(ray_length + kTipSlant, edge + step / 2),
                  paint);
  }
}

void draw_ring_ext(Vec2 centre, double inner_radius, double outer_radius, double angle, double inc_angle, Paint paint) {
  // The sweep is negated because the runtime's angles grow counter-clockwise.
  draw_arc(centre, inner_radius, outer_radius, angle, -inc_angle, paint, Cap::round);
}

}  // namespace core
