#pragma once

#include "runtime/color.h"

namespace core {

inline constexpr runtime::Color color_light_gray = runtime::color_hex(0xD3D8DE);
inline constexpr runtime::Color color_light_gray2 = runtime::color_hex(0xE6E5EB);
// The accent, and its pressed and its light shade.
inline constexpr runtime::Color color_fang = runtime::color_hex(0x485372);
inline constexpr runtime::Color color_fang_dark = runtime::color_hex(0x3E4968);
inline constexpr runtime::Color color_light_fang = runtime::color_hex(0x687792);
inline constexpr runtime::Color color_white = runtime::kWhite;
inline constexpr runtime::Color color_deep_black = runtime::color_hex(0x1E1E1E);
// A dark grey; true black is runtime::kBlack.
inline constexpr runtime::Color color_black = runtime::color_hex(0x404040);
inline constexpr runtime::Color color_gray = runtime::color_hex(0x808080);
inline constexpr runtime::Color color_green = runtime::color_hex(0x41A547);
inline constexpr runtime::Color color_red = runtime::color_hex(0xBE4F49);

struct ThemedColor {
  runtime::Color day;
  runtime::Color night;

  // What screens draw with.
  runtime::Color current() const;
};

inline constexpr ThemedColor color_chat_bg{color_white, color_deep_black};
inline constexpr ThemedColor color_chat_bar_bg{color_fang, color_gray};
inline constexpr ThemedColor color_chat_msg_bg_player{color_light_fang, color_black};
inline constexpr ThemedColor color_chat_msg_bg_bot{color_light_gray2, color_gray};
inline constexpr ThemedColor color_chat_msg_text_player{color_white, color_gray};
inline constexpr ThemedColor color_chat_msg_text_bot{color_black, color_black};
inline constexpr ThemedColor color_chat_relationship_plus{color_green, color_green};
inline constexpr ThemedColor color_chat_relationship_minus{color_red, color_red};

struct Theme {
  bool is_night_mode = false;
  // From 0 by day to 1 by night.
  double color_progress = 0;
};

Theme& theme();
// Eases the themed colours towards day or night; the open chat runs it every step.
void theme_step();

}  // namespace core
