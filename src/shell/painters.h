#pragma once

#include "runtime/geometry.h"
#include "runtime/sprite.h"

namespace shell {

inline constexpr runtime::Sprite kCoinIcon{"s_ui_coin"};
inline constexpr runtime::Sprite kLifeIcon{"s_ui_life"};
inline constexpr runtime::Sprite kStarIcon{"s_ui_star"};

// The picture, cut to the circle inside the box.
void ui_draw_avatar(runtime::Sprite picture, runtime::Rect box, runtime::Color tint = runtime::kWhite,
                    double alpha = 1);

// The soft shadow under a bar, across the whole screen.
void draw_shadow_line(double top, double height, double alpha);

}  // namespace shell
