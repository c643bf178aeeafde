#pragma once

#include <optional>
#include <string>

#include "runtime/action.h"
#include "runtime/sprite.h"

namespace shell {

inline constexpr double kHeaderHeight = 100;
// Where the left button begins.
inline constexpr double kHeaderLeftInset = 30;

enum class HeaderIcon { none, back_arrow, heart };
// White suits the slate bar, the accent a light one.
enum class HeaderTint { white, accent };

struct HeaderButton {
  HeaderIcon icon = HeaderIcon::none;
  // A text or an interface key. The owner of a counter writes it anew in each step.
  std::string label;
  // A round picture in place of icon and label.
  runtime::Sprite avatar;
  HeaderTint tint = HeaderTint::white;
  runtime::Action action;
  // An inactive button is still drawn.
  bool is_active = true;
  bool is_pressed = false;
};

// The buttons at the edges of a top bar: a field of the screen that owns the bar.
struct HeaderButtons {
  std::optional<HeaderButton> left;
  std::optional<HeaderButton> right;
};

// From the owner's step. `top` is the bar's top edge: the safe inset, or wherever a moving sheet stands.
void ui_header_button_step(HeaderButtons& buttons, const runtime::Object& owner, double top);
void ui_header_button_draw(const HeaderButtons& buttons, double top, double bar_height = kHeaderHeight,
                           double alpha = 1);

// The slate bar with its shadow, down to `menu_top_height()`.
void draw_top_bar(double alpha = 1);

}  // namespace shell
