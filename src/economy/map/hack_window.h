#pragma once

#include <optional>
#include <string>

namespace economy {

// The access code in front of the newest group, and the button that cracks it digit by digit.
class HackWindow {
 public:
  void step(double page_x, bool takes_input);
  void draw(double page_x) const;

  bool is_hack_in_process() const { return hacked_group_.has_value(); }
  // It fades in while the group waits for its hack, and out afterwards.
  double alpha() const { return alpha_; }

 private:
  void start();
  void advance();
  void finish();
  void draw_code(double page_x) const;
  void draw_button(double page_x) const;

  // Set while a hack runs.
  std::optional<int> hacked_group_;
  int tick_ = 0;
  std::string settled_digits_;
  std::optional<char> flickering_digit_;
  bool is_button_held_ = false;
  double alpha_ = 0;
};

}  // namespace economy
