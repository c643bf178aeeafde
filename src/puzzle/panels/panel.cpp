/*
 * Remembers each button made through add_button, so that the end of a step can copy the panel's
 * state onto them all and the panel's own end can destroy them.
 */
#include "puzzle/panels/panel.h"

#include "core/display.h"

namespace puzzle {

shell::o_button& DeveloperPanel::add_button(runtime::Vec2 position, std::string text) {
  shell::o_button& button = shell::ui_button_create(position, std::move(text));
  button.visible = visible && is_serving_buttons();
  buttons_.emplace_back(button);
  return button;
}

void DeveloperPanel::add_back_button() {
  constexpr double kFromRight = 120;
  constexpr double kBelowTop = 70;
  back_button_ = add_button({core::view_w() - kFromRight, core::screen_shift_top() + kBelowTop}, "Back");
}

void DeveloperPanel::step_back_button() {
  if (back_button_ && back_button_->is_clicked) visible = false;
}

void DeveloperPanel::on_end_step() {
  const bool is_shown = visible && is_serving_buttons();
  for (const auto& button : buttons_) button->visible = is_shown;
  // Comes after the loop, because the back button is in `buttons_` too and the loop has just shown
  // it with the rest.
  if (back_button_) back_button_->visible = is_shown && is_back_offered;
}

void DeveloperPanel::on_destroy() {
  for (const auto& button : buttons_) button.destroy();
}

}  // namespace puzzle
