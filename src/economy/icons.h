#pragma once

#include "core/wallet.h"
#include "runtime/sprite.h"
#include "shell/booster_badge.h"

// How all that can be bought or won looks.
namespace economy {

// Six frames, from a few coins to a chest.
inline constexpr runtime::Sprite kCoinPacks{"s_ui_coin_packs"};
inline constexpr runtime::Sprite kEndlessLifeIcon{"s_ui_life_endless"};

// Of reduced prices and the badges that lead to them.
inline constexpr runtime::Color kSaleRed = runtime::color_hex(0xF5333F);

struct Icon {
  runtime::Sprite sprite;
  int frame = 0;

  void draw(runtime::Vec2 centre, double side, double alpha = 1) const {
    runtime::draw_sprite_stretched(sprite, runtime::Rect::around(centre, {side, side}),
                                   {.frame = frame, .alpha = alpha});
  }
};

constexpr Icon booster_icon(core::BoosterType booster) { return {shell::kBoosterIcons, static_cast<int>(booster)}; }

}  // namespace economy
