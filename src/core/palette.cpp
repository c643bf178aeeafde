/*
 * Blends day and night colours by one shared progress, which theme_step moves towards the end that
 * is_night_mode picks.
 */
#include "core/palette.h"

#include "runtime/maths.h"
#include "runtime/world.h"

namespace core {

using namespace runtime;

Color ThemedColor::current() const { return mix(day, night, theme().color_progress); }

Theme& theme() { return state<Theme>(); }

void theme_step() {
  constexpr double kEasing = 0.15;
  double& progress = theme().color_progress;
  const double target = theme().is_night_mode ? 1 : 0;
  // Each step covers 15 percent of what is left, so from 0 towards 1 it goes 0.15, 0.2775 and so
  // on, slowing down until it is nearly there.
  if (!nearly_equal(progress, target)) progress = lerp(progress, target, kEasing);
}

}  // namespace core
