/*
 * Draws a booster badge in layers: the circle, the icon over it, then a stamp with the count.
 * Everything is placed from the centre of the circle, so the stamp can also be drawn apart from
 * the rest. The count comes from the caller, but the look of the icon comes from the wallet, so
 * the two can differ.
 */
#include "shell/booster_badge.h"

#include <string>

#include "core/fonts.h"
#include "core/palette.h"
#include "runtime/text.h"

namespace shell {
using namespace runtime;

namespace {

constexpr Sprite kUsedUpIcons{"spr_booster_icons_empty"};
constexpr Sprite kStamp{"s_ui_booster_stamp"};

// These two do not grow with the scale.
constexpr double kStampDrop = 32;
constexpr double kCountDrop = 17.5;
constexpr double kCountScale = 1.3;

// The stamp widens with the number of digits.
int stamp_frame(int count) {
  // 7 takes frame 0, 42 takes frame 1 and 120 takes frame 2.
  if (count > 99) return 2;
  return count > 9 ? 1 : 0;
}

}  // namespace

Sprite booster_icons_for(core::BoosterType type) {
  return core::wallet().boosters(type) > 0 ? kBoosterIcons : kUsedUpIcons;
}

void draw_booster_stamp(Vec2 badge_centre, int count, const BadgeStyle& style) {
  const Vec2 top = badge_centre + Vec2(0, kStampDrop);
  draw_sprite(kStamp, top, {.frame = stamp_frame(count), .scale = style.scale, .alpha = style.alpha});
  const std::string zero = style.is_plus_for_zero ? "+" : "0";
  // A negative count is shown like zero.
  draw_text(count > 0 ? std::to_string(count) : zero, top + Vec2(0, kCountDrop),
            {.font = core::f_counter,
             .color = core::color_black,
             .alpha = style.alpha,
             .anchor = Anchor::centre,
             .scale = kCountScale * style.scale});
}

double ui_draw_booster(Vec2 top_centre, core::BoosterType type, int count, const BadgeStyle& style) {
  const double circle = kBoosterCircleSize * style.scale;
  const double icon = kBoosterIconSize * style.scale;
  const Vec2 centre = top_centre + Vec2(0, circle / 2);
  draw_sprite_stretched(kBoosterCircle, Rect::around(centre, {circle, circle}), {.alpha = style.alpha});
  draw_sprite_stretched(booster_icons_for(type), Rect::around(centre, {icon, icon}),
                        {.frame = static_cast<int>(type), .alpha = style.alpha});
  draw_booster_stamp(centre, count, style);
  // The drop is added unscaled, as it is drawn: at scale 1 the height is 88 + 32 = 120, at scale
  // 0.5 it is 44 + 32 = 76.
  return circle + kStampDrop;
}

PopUpPainter booster_painter(core::BoosterType type, int count) {
  // Type and count are copied, since the painter is called after this function has returned. The
  // count therefore stays as given, while the icon follows the wallet at every drawing.
  return [type, count](const PopUpCanvas& canvas) {
    return ui_draw_booster(canvas.top_centre, type, count, {.scale = canvas.scale, .alpha = canvas.alpha});
  };
}

}  // namespace shell
