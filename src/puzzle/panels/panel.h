#pragma once

#include <string>
#include <vector>

#include "runtime/ref.h"
#include "shell/widgets.h"

namespace puzzle {

// View pixels that a panel scrolls by per notch of the mouse wheel.
#ifdef _WIN32
inline constexpr double kPanelWheelSpeed = 20;
#else
inline constexpr double kPanelWheelSpeed = 10;
#endif

// A developers' page of buttons, hidden at first. Its owner shows it by setting `visible` and offers the way back.
class DeveloperPanel : public runtime::Object {
 public:
  static constexpr int kDepth = -10;

 protected:
  DeveloperPanel() { visible = false; }

  // The button shows while the panel does and serves its buttons, and goes with it.
  shell::o_button& add_button(runtime::Vec2 position, std::string text);
  // The way back, near the top right; it hides the panel.
  shell::o_button& add_back_button();
  virtual bool is_serving_buttons() const { return true; }
  void on_end_step() override;

 private:
  void on_destroy() final;

  std::vector<runtime::Ref<shell::o_button>> buttons_;
};

}  // namespace puzzle
