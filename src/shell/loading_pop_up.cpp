/*
 * Shows a narrow waiting window whose body is an animated spinner. The pop-up calls the painter at
 * each draw, and the painter both advances the animation and returns the height it takes up. The
 * phase lives in shared state rather than in the window, so a new window carries on from where the
 * last one stopped.
 */
#include <cmath>
#include <numbers>

#include "core/palette.h"
#include "localisation/interface_text.h"
#include "runtime/draw.h"
#include "runtime/world.h"
#include "shell/pop_up.h"

namespace shell {
using namespace runtime;
using std::numbers::pi;

namespace {

constexpr double kSpinnerHeight = 70;
constexpr double kCentreDrop = 40;
constexpr double kSwing = 30;
constexpr double kRadiansPerFrame = 0.02;
constexpr double kDotRadius = 9;
constexpr double kDotAlpha = 0.8;
constexpr Color kSilver = color_hex(0xC0C0C0);

struct Spinner {
  double in_app_loading_pop_up_time = 0;
};

}  // namespace

// Two dots chase each other round one looping curve, always on opposite sides of its centre.
double ui_pop_up_draw_loading(const PopUpCanvas& canvas) {
  double& phase = state<Spinner>().in_app_loading_pop_up_time;
  // Wrapping at a full turn leaves no jump, because the curve uses whole multiples of the phase.
  // One loop takes about 314 draws.
  phase = std::fmod(phase + kRadiansPerFrame, 2 * pi);
  const Vec2 centre = canvas.top_centre + Vec2(0, kCentreDrop);
  // At phase 0 the offset is (30, 0), which puts the dots 60 apart.
  const Vec2 offset = Vec2(std::cos(3 * phase), std::sin(2 * phase)) * kSwing;
  draw_disc(centre + offset, kDotRadius, {kSilver, kDotAlpha * canvas.alpha});
  draw_disc(centre - offset, kDotRadius, {core::color_light_fang, kDotAlpha * canvas.alpha});
  return kSpinnerHeight;
}

PopUpRef ui_pop_up_loading() {
  return ui_show_pop_up({.header = localisation::language_interface_get_string("%in_app_loading_pop_up_caption%"),
                         .body = PopUpRows{pop_up_row(PopUpPainter(ui_pop_up_draw_loading))},
                         .layout = ChoiceLayout::stacked,
                         .is_narrow = true});
}

}  // namespace shell
