/*
 * Shows why the player cannot answer just now, and in debug mode lets a tap on that text speed
 * things up. Drawing and tapping share shown_wait and shows_gate and ask them in the same order,
 * so a tap acts on what is shown. A wait goes before a gate, and a gate before the note that the
 * chat is inactive; with none of them the footer stays empty.
 */
#include "messenger/answers/footer.h"

#include "core/debug.h"
#include "core/palette.h"
#include "localisation/date_strings.h"
#include "localisation/interface_text.h"
#include "messenger/chat/layout.h"
#include "runtime/input.h"
#include "shell/pop_up.h"
#include "story/gates.h"
#include "story/speed_up.h"
#include "story/wait.h"

namespace messenger {

using namespace runtime;
using localisation::language_interface_get_string;

namespace {

constexpr double kTextMargins = 100;

// Null for a short wait, which is shown in debug mode alone.
const story::MessageTimer* shown_wait(const FooterState& state) {
  const story::MessageTimer* wait = story::message_timer_of_tab(state.tab_name);
  return wait && (wait->is_long() || core::debug_is_debug_mode()) ? wait : nullptr;
}

// Offered answers take the same space, so the gate is kept back while there are some.
bool shows_gate(const FooterState& state) {
  return !state.has_answers && story::plot_blocker_is_in_tab(state.tab_name);
}

std::string gate_text() {
  using namespace localisation;
  // A list of goals goes before the stars, and shows its progress in percent.
  if (story::plot_blocker_list_complete_is_exists()) {
    return language_interface_get_string("%chat_list_speed_up_data_goal%", story::plot_blocker_list_percent());
  }
  const int stars = story::gates().missing_stars();
  return language_interface_get_string(
      "%chat_list_speed_up_stars_goal%", stars,
      language_interface_get_plural_word(PluralType::star, stars, WordStyle::capitalised, true));
}

}  // namespace

void draw_answer_footer(const FooterState& state, double alpha) {
  const auto draw = [&](const std::string& text, Font font) {
    // Raised by half the border to sit in the middle of what the border leaves free.
    draw_text(text, answer_space().centre() - Vec2(0, kAnswerSpaceBorder / 2),
              {.font = font,
               .color = core::color_gray,
               .alpha = alpha,
               .anchor = Anchor::centre,
               .wrap = core::view_w() - kTextMargins});
  };
  if (const story::MessageTimer* wait = shown_wait(state)) {
    // The countdown is made anew from the due time at each draw, so it needs no timer here.
    draw(language_interface_get_string("%chat_time_wait_return_later%\n") + localisation::countdown_mm_ss(wait->due),
         core::f_chat);
  } else if (shows_gate(state)) {
    draw(gate_text(), core::f_chat);
  } else if (state.is_inactive) {
    draw(language_interface_get_string("%chat_dialog_inactive%"), core::f_chat_italic);
  }
}

void answer_footer_take_release(const FooterState& state) {
  // The caller has made sure that the pointer was released in this step; here it also has to be at
  // or below the top of the answer space.
  if (!core::debug_is_debug_mode() || pointer().position.y < answer_space().y) return;
  if (shown_wait(state)) {
    // "No" has no action of its own; "Yes" speeds up the message timer.
    shell::ui_show_pop_up({.header = "~=:DEBUG:=~",
                           .body = "Ускорить?",
                           .choices = {{"No"}, {"Yes", shell::Weight::bold, story::speed_up_message_timer}}});
  } else if (shows_gate(state)) {
    story::speed_up_show_unlock_pop_up();
  }
}

}  // namespace messenger
