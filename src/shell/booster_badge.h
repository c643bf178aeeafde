#pragma once

#include "core/wallet.h"
#include "runtime/sprite.h"
#include "shell/pop_up_content.h"

namespace shell {

// A frame for each booster type.
inline constexpr runtime::Sprite kBoosterIcons{"spr_booster_icons"};
// At rest, and armed.
inline constexpr runtime::Sprite kBoosterCircle{"spr_booster_circle"};
inline constexpr double kBoosterCircleSize = 88;
inline constexpr double kBoosterIconSize = 66;

struct BadgeStyle {
  double scale = 1;
  double alpha = 1;
  bool is_plus_for_zero = true;
};

// A circle with the booster's icon and a count. Returns the height that it used.
double ui_draw_booster(runtime::Vec2 top_centre, core::BoosterType type, int count, const BadgeStyle& style = {});
// The badge as a row of a pop-up.
PopUpPainter booster_painter(core::BoosterType type, int count);

// The parts of a badge, for the level's bar, which moves them apart.
// The icon looks used up while the wallet holds none, whatever the count says.
runtime::Sprite booster_icons_for(core::BoosterType type);
void draw_booster_stamp(runtime::Vec2 badge_centre, int count, const BadgeStyle& style = {});

}  // namespace shell
