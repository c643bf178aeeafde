/*
 * Runs the screen where the player types an ID, waits for the search and taps the person found to
 * open a chat. Each step hands a pressed key to the search, advances the search and its fades,
 * then checks for a tap on the result or the back button. The status line paces the search, which
 * moves on only while that line is fully shown. Both ways out go through a slide, and input is
 * blocked while it runs.
 */
#include "messenger/contacts/add_contact.h"

#include <fmt/core.h>

#include "core/debug.h"
#include "core/display.h"
#include "core/fonts.h"
#include "core/palette.h"
#include "core/strings.h"
#include "core/vibration.h"
#include "localisation/interface_text.h"
#include "messenger/contacts/contact_row.h"
#include "messenger/rooms/chat_save.h"
#include "messenger/rooms/delivery.h"
#include "runtime/clock.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/text.h"
#include "runtime/view.h"
#include "shell/back_button.h"
#include "shell/menu.h"
#include "shell/modal.h"
#include "shell/slide.h"
#include "story/contact_request.h"
#include "story/message_text.h"

namespace messenger {
using namespace runtime;

namespace {

constexpr double kKeypadRiseSeconds = 0.6;
constexpr double kStatusFadeSeconds = 0.3;
constexpr double kResultFadeSeconds = 0.4;

// The field's middle, under the safe inset; the others count from there.
constexpr double kFieldDrop = 195;
constexpr double kStatusDrop = 100;
constexpr double kResultDrop = 175;
constexpr double kDebugListDrop = 330;
constexpr double kSideMargin = 30;
constexpr double kFieldScale = 1.4;
constexpr int kDigitsInGroup = 3;

double field_y() { return core::screen_shift_top() + kFieldDrop; }
double result_top() { return field_y() + kResultDrop; }

// At 60 frames a second a 0.3-second fade moves by about 0.056 a frame. Callers compare the result
// with exactly 0 and 1, so it has to land on its target.
double faded(double alpha, bool is_shown, double seconds) {
  return approach(alpha, is_shown ? 1 : 0, frame_seconds() / seconds);
}

bool is_input_blocked() { return shell::is_pop_up_showed() || shell::is_ui_transition_in_progress(); }

void contact_add_contact(const ContactEntry& contact) { chat_room_add_and_open(contact.tab_name, contact.start); }

void draw_story_numbers() {
  std::string lines;
  for (const story::ContactEncounter& contact : story::kContactEncounters) {
    // An unset variable prints as an empty value.
    lines += fmt::format("{}: {}\n", contact.variable, story::story_variable(contact.variable).value_or(""));
  }
  draw_text(lines, {kSideMargin, field_y() + kDebugListDrop}, {.font = core::f_mono, .color = core::color_gray});
}

}  // namespace

void o_menu_add_contact::on_step() {
  // The keypad stays below the screen until the arriving slide is over; the stored tween then
  // marks its rise as begun.
  if (!opening_ && !shell::is_ui_transition_in_progress()) {
    opening_ = tween(*this, keypad_.rise, 1, kKeypadRiseSeconds, {Ease::cubic_out});
  }
  step_status();
  // The ID is looked up when the search ends, so no key may change it in between.
  const bool is_locked = is_input_blocked() || search_.stage() == SearchStage::searching;
  if (const std::optional<char> key = keypad_.step(is_locked)) press_key(*key);
  step_search();

  if (pointer().is_released && is_result_touchable()) {
    // Keeps the row lit during the slide, when is_result_touchable() is already false.
    is_contact_click_ = true;
    shell::ui_universal_transition(*this, shell::SlideDirection::forward,
                                   [contact = *search_.result()] { contact_add_contact(contact); });
  } else if (shell::is_back_button_pressed(*this)) {
    shell::ui_universal_transition(*this, shell::SlideDirection::forward,
                                   [] { shell::menu_go_to(shell::Menu::chats); });
  }
}

void o_menu_add_contact::step_status() {
  // The words change at alpha 0 only. After the search key, a fully visible line takes 0.3 seconds
  // to fade and the new one 0.3 to appear, so counting begins about 0.6 seconds later.
  if (status_alpha_ == 0) shown_stage_ = search_.stage();
  status_alpha_ = faded(status_alpha_, shown_stage_ == search_.stage(), kStatusFadeSeconds);
}

void o_menu_add_contact::press_key(char key) {
  switch (key) {
    case ContactKeypad::kDelete: return search_.contact_del_num();
    case ContactKeypad::kSearch: return search_.start();
    default: return search_.contact_add_num(key);
  }
}

void o_menu_add_contact::step_search() {
  const bool is_status_settled = shown_stage_ == search_.stage() && status_alpha_ == 1;
  // The short-circuit holds the search back until its status line is fully visible.
  if (is_status_settled && search_.step()) {
    core::vibration_tap();
    // Asked once, at the end of a search, so the row keeps its look while the chat is being added.
    is_contact_exist_ = search_.result() && chat_room_is_exist(search_.result()->tab_name);
  }
  result_alpha_ = faded(result_alpha_, search_.stage() == SearchStage::found, kResultFadeSeconds);
}

bool o_menu_add_contact::is_result_touchable() const {
  return result_alpha_ == 1 && !is_contact_exist_ && !is_input_blocked() &&
         contact_result_band(result_top()).contains(pointer().position);
}

void o_menu_add_contact::on_draw() {
  draw_rect(view_rect(), core::color_chat_bg.current());
  draw_id_field();
  draw_status();
  // A new search leaves the old result in place until it ends, which gives the row time to fade
  // out.
  if (search_.result() && result_alpha_ > 0) {
    contact_draw_result(search_.result()->tab_name, result_top(),
                        {.is_already_added = is_contact_exist_,
                         .is_highlighted = is_contact_click_ || (pointer().is_held && is_result_touchable()),
                         .alpha = result_alpha_});
  }
  keypad_.draw();
  if (core::debug_is_debug_mode()) draw_story_numbers();
}

void o_menu_add_contact::draw_id_field() const {
  constexpr Font kFont = core::f_display_thin_big;
  const std::string& digits = search_.input_contact_id();
  const std::string text = digits.empty() ? localisation::language_interface_get_string("%add_contact_find%")
                                          : core::string_space_separate(digits, kDigitsInGroup);
  // The fit is measured before kFieldScale applies: a view 760 wide leaves (760 - 60) / 1.4 = 500.
  const double room = (core::view_w() - 2 * kSideMargin) / kFieldScale;
  draw_text(text, {core::view_w() / 2, field_y()},
            {.font = kFont,
             .color = digits.empty() ? core::color_gray : core::color_deep_black,
             .anchor = Anchor::centre,
             .scale = kFieldScale * scale_to_fit(text, kFont, room)});
}

void o_menu_add_contact::draw_status() const {
  // Follows the shown stage and not the search's own, so the old words stay during their fade-out.
  std::string text = contact_get_status_string(shown_stage_);
  if (shown_stage_ == SearchStage::searching) text += fmt::format(" {}%", search_.percent());
  draw_text(text, {core::view_w() / 2, field_y() + kStatusDrop},
            {.font = core::f_chat_italic, .color = core::color_gray, .alpha = status_alpha_, .anchor = Anchor::centre});
}

}  // namespace messenger
