#include "puzzle/panels/panel.h"

namespace puzzle {

shell::o_button& DeveloperPanel::add_button(runtime::Vec2 position, std::string text) {
  shell::o_button& button = shell::ui_button_create(position, std::move(text));
  button.visible = visible;
  buttons_.emplace_back(button);
  return button;
}

void DeveloperPanel::on_end_step() {
  for (const auto& button : buttons_) button->visible = visible;
}

void DeveloperPanel::on_destroy() {
  for (const auto& button : buttons_) button.destroy();
}

}  // namespace puzzle
