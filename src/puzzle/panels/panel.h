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

// A developers' page of buttons, hidden at first. Its owner shows it by setting `visible`.
class DeveloperPanel : public runtime::Object {
 public:
  static constexpr int kDepth = -10;

  // An owner with a way back of its own, such as the level editor, turns the panel's off.
  bool is_back_offered = true;

 protected:
  DeveloperPanel() { visible = false; }

  // The button shows while the panel does and serves its buttons, and goes with it.
  shell::o_button& add_button(runtime::Vec2 position, std::string text);
  // The way back, near the top right.
  void add_back_button();
  // Hides the panel when the way back was taken.
  void step_back_button();
  virtual bool is_serving_buttons() const { return true; }
  void on_end_step() override;

 private:
  void on_destroy() final;

  std::vector<runtime::Ref<shell::o_button>> buttons_;
  runtime::Ref<shell::o_button> back_button_;
};

}  // namespace puzzle
