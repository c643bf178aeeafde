/*
 * Lays out, paints and hit-tests the row of tabs at the bottom of the view. A tab is found by
 * arithmetic alone: a Menu's number is its place from the left, and from it come the icon's frame,
 * its centre and the touch area. The first kTabCount values of Menu therefore have to match the
 * bar's order. The tutorial places its ring by the same icon centres.
 */
#include "shell/tab_bar.h"

#include <algorithm>
#include <string>

#include "core/display.h"
#include "core/fonts.h"
#include "core/palette.h"
#include "core/timers.h"
#include "localisation/interface_text.h"
#include "runtime/draw.h"
#include "runtime/text.h"
#include "runtime/view.h"
#include "shell/ports.h"

namespace shell {
using namespace runtime;

namespace {

// Two frames for each tab: at rest, then open.
constexpr Sprite kTabIcons{"s_ui_menu_icons"};

// Heights run down from the bar's top: the icon from 11 to 66, the label around 81, and the bottom
// inset below 100.
constexpr double kBarHeight = 100;
constexpr double kIconSize = 55;
constexpr double kIconTop = 11;
constexpr double kLabelMiddle = 81;
constexpr double kLabelScale = 0.62;
constexpr double kLabelMargins = 6;
constexpr double kRedDotRadius = 9;
constexpr Color kBarColor = color_hex(0xF7F7F7);
constexpr Color kEdgeColor = color_hex(0xC8CAD0);
constexpr Color kRedDotColor = color_hex(0xF5333F);

double bar_top() { return view_size().y - menu_bottom_height(); }
double button_width() { return view_size().x / kTabCount; }

// The reward tab's title is too long for its button.
std::string_view tab_label(Menu tab) { return tab == Menu::reward ? "%menu_reward%" : menu_get_label(tab); }

// The dot marks the game tab while a gate waits and the chats tab otherwise. Reward has it when no
// cooldown exists.
bool wants_attention(Menu tab) {
  if (tab == Menu::chats) return !ports().story_status().is_gate_waiting();
  if (tab == Menu::game) return ports().story_status().is_gate_waiting();
  return tab == Menu::reward && !core::timers().reward_cooldown.exists();
}

void draw_tab(Menu tab, bool is_open) {
  const Rect icon = Rect::around(menu_tab_icon_centre(tab), {kIconSize, kIconSize});
  // Tab 2 uses frame 4 at rest and frame 5 when open.
  draw_sprite_stretched(
      kTabIcons, icon,
      {.frame = 2 * static_cast<int>(tab) + (is_open ? 1 : 0), .color = is_open ? core::color_fang : kWhite});

  const std::string label = localisation::language_interface_get_string(tab_label(tab));
  const double fit = scale_to_fit(label, core::f_chat_bold, button_width() - kLabelMargins);
  draw_text(label, {icon.centre().x, bar_top() + kLabelMiddle},
            {.font = core::f_chat_bold,
             .color = is_open ? core::color_fang : core::color_gray,
             .anchor = Anchor::centre,
             .scale = std::min(kLabelScale, fit)});
  if (!is_open && wants_attention(tab)) draw_red_dot({icon.right(), icon.y});
}

}  // namespace

double menu_bottom_height() { return kBarHeight + core::screen_shift_bottom(); }

// With buttons 150 wide, tab 2 is centred at 2.5 * 150 = 375, and 38.5 below the bar's top.
Vec2 menu_tab_icon_centre(Menu tab) {
  return {(static_cast<int>(tab) + 0.5) * button_width(), bar_top() + kIconTop + kIconSize / 2};
}

void draw_red_dot(Vec2 centre) { draw_disc(centre, kRedDotRadius * red_dot_scale(), kRedDotColor); }

std::optional<Menu> tab_at(Vec2 point) {
  if (!Rect(0, bar_top(), view_size().x, kBarHeight).contains(point)) return std::nullopt;
  // A point on the view's right edge divides to kTabCount, one past the last tab, so the result is
  // capped.
  return static_cast<Menu>(std::min(static_cast<int>(point.x / button_width()), kTabCount - 1));
}

void draw_tab_bar(Menu open_menu) {
  draw_rect({0, bar_top(), view_size().x, menu_bottom_height()}, kBarColor);
  draw_rect({0, bar_top() - 1, view_size().x, 1}, kEdgeColor);
  for (int index = 0; index < kTabCount; ++index) {
    const auto tab = static_cast<Menu>(index);
    draw_tab(tab, tab == open_menu);
  }
}

}  // namespace shell
