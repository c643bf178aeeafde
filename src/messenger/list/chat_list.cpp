/*
 * Shows the saved chats as one scrolled column and turns a tap on a row into a slide to its chat.
 * The rows are a copy of the save, so after a change there the list must be reloaded, which also
 * sets the scroll borders anew. A step updates the borders, moves the scroll and then tests the
 * finger; drawing uses the same row_box, so a row is hit where it is seen.
 */
#include "messenger/list/chat_list.h"

#include <algorithm>
#include <numbers>

#include "core/display.h"
#include "core/palette.h"
#include "core/vibration.h"
#include "messenger/chat/navigation.h"
#include "platform/device.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/view.h"
#include "shell/banners.h"
#include "shell/menu.h"
#include "shell/modal.h"
#include "shell/slide.h"
#include "shell/strips.h"

namespace messenger {

using namespace runtime;

namespace {

// In degrees: 360 / 6.28 makes one beat of the online dot last about 57 frames.
constexpr double kPulseDegreesPerFrame = 2 * std::numbers::pi;

Rect area_between_bars() {
  return Rect::corners({0, shell::menu_top_height()}, {core::view_w(), core::view_h() - shell::menu_bottom_height()});
}

}  // namespace

void o_menu_chat_list::on_create() {
  chat_room_reload_chats();
  scroll_.jump_to(scroll_.top_border());
}

void o_menu_chat_list::chat_room_reload_chats() {
  list_of_chats_ = chat_rooms_load();
  chat_room_calc_border();
}

void o_menu_chat_list::chat_room_calc_border() {
  const Rect area = area_between_bars();
  const double content = static_cast<double>(list_of_chats_.size()) * kRowPitch - kRowMargin;
  const double top = area.y + kRowMargin;
  // The bottom border puts the end of the last band on the area's end; the strips' shift is taken
  // off because row_box adds it again. Ten rows span 10 * 140 - 15 = 1385. When the rows fit, min
  // makes both borders equal, so the list rests at the top.
  scroll_.set_borders(top, std::min(top, area.bottom() - content - shell::strips_shift()));
}

ChatRoom* o_menu_chat_list::find_row(std::string_view tab_name) {
  const auto found =
      std::ranges::find_if(list_of_chats_, [&](const ChatRoom& row) { return row.record.tab == tab_name; });
  return found == list_of_chats_.end() ? nullptr : &*found;
}

Rect o_menu_chat_list::row_box(std::size_t index) const {
  // Row 2 with the scroll drawn at 200 and no strips has its avatar at 480 and its band from 465
  // to 605.
  const double top = static_cast<double>(index) * kRowPitch + scroll_.drawn() + shell::strips_shift();
  return {0, top - kRowMargin, core::view_w(), kRowPitch};
}

void o_menu_chat_list::on_step() {
  if (platform::device().system == platform::System::desktop && is_key_pressed(letter_key('R'))) game_restart();
  // Before the check for visible, so that a hidden list keeps no row pressed.
  pressed_chat_index_.reset();
  if (!visible) return;
  ++frame_;

  const bool takes_input = !shell::is_pop_up_showed() && !shell::is_ui_transition_in_progress();
  chat_room_calc_border();
  scroll_.step(takes_input ? ElasticScroll::Finger::drags : ElasticScroll::Finger::ignored);
  if (takes_input) take_taps();
}

void o_menu_chat_list::take_taps() {
  const Pointer& finger = pointer();
  if (!finger.is_held && !finger.is_tapped) return;
  if (!area_between_bars().contains(finger.position) || shell::is_under_banner(finger.position)) return;
  for (std::size_t i = 0; i < list_of_chats_.size(); ++i) {
    if (!row_box(i).contains(finger.position)) continue;
    if (finger.is_held) {
      pressed_chat_index_ = i;
      return;
    }
    core::vibration_tap();
    // By name, since a delivery may reorder the rows before the slide begins.
    shell::ui_universal_transition(this, shell::SlideDirection::forward,
                                   [tab_name = list_of_chats_[i].record.tab] { ui_transition_open_chat(tab_name); });
    return;
  }
}

void o_menu_chat_list::draw_menu_chat_list() const {
  draw_rect(view_rect(), core::color_chat_bg.current());
  const Rect area = area_between_bars();
  const double pulse = polar(1, frame_ * kPulseDegreesPerFrame).y;
  for (std::size_t i = 0; i < list_of_chats_.size(); ++i) {
    const Rect box = row_box(i);
    if (box.y > area.bottom() || box.bottom() < area.y) continue;
    chat_room_draw(list_of_chats_[i], {box.y + kRowMargin, pressed_chat_index_ == i, pulse});
  }
}

ChatRoom* chat_room_find_by_name(std::string_view tab_name) {
  auto* list = find<o_menu_chat_list>();
  return list ? list->find_row(tab_name) : nullptr;
}

}  // namespace messenger
