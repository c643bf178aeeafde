/*
 * Adds service codes and two story-jump buttons to the dial pad. A click opens a text prompt and
 * keeps its id; the answer arrives later as an event, is matched by that id and is resolved to a
 * plot node to jump to. Calls go through the service codes before they reach the base class.
 */
#include "app/service_codes/service_dial_pad.h"

#include "app/service_codes/service_codes.h"
#include "core/debug.h"
#include "core/from_text.h"
#include "economy/level_progress.h"
#include "runtime/input.h"
#include "shell/menu.h"
#include "story/branch_starts.h"
#include "story/pending_chat.h"
#include "story/plot_database.h"

namespace app {
using namespace runtime;

namespace {

// Between the number field and the keys, counted from the top bar.
constexpr Vec2 kFirstButton{10, 128};
constexpr double kButtonGap = 6;

// "T_Michael,1".
const story::PlotNode* find_by_tab_and_id(std::string_view text) {
  // Splits at the first comma: "T_Michael,1" gives the tab "T_Michael" and the id 1. Without a
  // comma or a valid number after it there is no node.
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return nullptr;
  const std::optional<int> id = core::int_from_text(text.substr(comma + 1));
  return id ? story::message_get_by_id(text.substr(0, comma), *id) : nullptr;
}

// No gate on the way should hold the developer up for want of levels.
void debug_jump(const story::PlotNode* node) {
  // A failed lookup ends here, before any level is unlocked.
  if (!node) return;
  economy::game_level_list_unlock(economy::kGroupCount);
  plot_jump(*node, story::kPendingChatDelay);
}

}  // namespace

void o_service_dial_pad::on_create() {
  jump_by_tab_button_ = shell::ui_button_create(kFirstButton + Vec2{0, shell::menu_top_height()}, "Прыгнуть по сюжету");
  // The second button hangs below the first one's actual box, so the first must be created before
  // it.
  const Rect first = jump_by_tab_button_->box();
  jump_by_number_button_ =
      shell::ui_button_create({first.x, first.bottom() + kButtonGap}, "Прыгнуть по номеру диалога");
  show_debug_buttons();
}

void o_service_dial_pad::on_destroy() {
  o_menu_calls::on_destroy();
  // The buttons are objects of their own that this pad created, so it has to destroy them as well.
  jump_by_tab_button_.destroy();
  jump_by_number_button_.destroy();
}

void o_service_dial_pad::show_debug_buttons() {
  jump_by_tab_button_->visible = jump_by_number_button_->visible = core::debug_is_debug_mode();
}

void o_service_dial_pad::on_step() {
  // Repeated on every step because a code dialled on this very pad can switch debug mode.
  show_debug_buttons();
  if (jump_by_tab_button_->is_clicked) {
    jump_by_tab_prompt_ =
        platform::dialogs().ask_text("Введите имя диалога и айди сообщения через запятую без пробела", "T_Michael,1");
  }
  if (jump_by_number_button_->is_clicked) {
    jump_by_number_prompt_ = platform::dialogs().ask_text("Введите номер диалога", "0-5");
  }
  // The second button lies over the top row of keys.
  const bool is_on_a_button = jump_by_tab_button_->is_under_pointer() || jump_by_number_button_->is_under_pointer();
  // Must come before the base class's step, or the key under the button would take the same press.
  if (pointer().is_pressed && is_on_a_button) let_press_go();
  o_menu_calls::on_step();
}

void o_service_dial_pad::on_event(const platform::DialogAnswer& answer) {
  // No text or an empty one jumps nowhere.
  if (!answer.text || answer.text->empty()) return;
  // Prompts opened elsewhere, such as the one that shows a dumped save, match neither id and are
  // ignored. An id that was never set equals no answer's id.
  if (answer.id == jump_by_tab_prompt_) {
    debug_jump(find_by_tab_and_id(*answer.text));
  } else if (answer.id == jump_by_number_prompt_) {
    // The answer has the form "0-5". If no branch starts there, debug_jump gets null and does
    // nothing.
    debug_jump(story::find_branch_start(story::kivra_linked_phrase_parse(*answer.text)));
  }
}

void o_service_dial_pad::call() {
  switch (run_service_code(dialed_number)) {
    // Only a number that is no service code goes on to be called.
    case CodeOutcome::no_code: return o_menu_calls::call();
    case CodeOutcome::done_and_clears_field: return dialed_number.clear();
    case CodeOutcome::done: return;
  }
}

}  // namespace app
