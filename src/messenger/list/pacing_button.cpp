/*
 * Draws a debug button at the lower left, above the bottom menu, and moves to the next message
 * pace when a release falls on it. The pace lives in the story's pump; the button reads it back
 * for its label and keeps no copy.
 */
#include "messenger/list/pacing_button.h"

#include <array>

#include "core/debug.h"
#include "core/display.h"
#include "core/fonts.h"
#include "core/palette.h"
#include "messenger/list/chat_list.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/text.h"
#include "shell/menu.h"
#include "story/pump.h"

namespace messenger {

using namespace runtime;

namespace {

// Indexed by the value of story::Pacing, so both must keep the same order.
constexpr std::array<std::string_view, 3> kPacingNames{"normal", "fast", "instant"};
constexpr Vec2 kSize{160, 96};
constexpr double kMargin = 12;

Rect button_box() { return {{0, core::view_h() - shell::menu_bottom_height() - kSize.y}, kSize}; }

std::size_t pacing_index() { return static_cast<std::size_t>(story::pump().pacing); }

}  // namespace

void o_ui_fast_message::on_begin_step() {
  const auto* list = find<o_menu_chat_list>();
  visible = core::debug_is_debug_mode() && list && list->visible;
  if (!visible || !pointer().is_released || !button_box().contains(pointer().position)) return;
  // From index 2, instant, (2 + 1) % 3 leads back to normal.
  story::pump().pacing = static_cast<story::Pacing>((pacing_index() + 1) % kPacingNames.size());
  consume_release();
}

void o_ui_fast_message::on_draw() {
  if (!core::debug_is_debug_mode()) return;
  // Drawn 136 by 72, within a touch box of 160 by 96.
  draw_rounded_rect(button_box().grown(-kMargin), kMargin, core::color_light_gray);
  draw_text(kPacingNames[pacing_index()], button_box().centre(),
            {.font = core::f_widget, .color = core::color_black, .anchor = Anchor::centre});
}

}  // namespace messenger
