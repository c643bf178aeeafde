#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "messenger/calls/press_progress.h"
#include "runtime/geometry.h"

namespace messenger {

// The panel of digits at the bottom of the add-contact screen.
class ContactKeypad {
 public:
  static constexpr char kDelete = '<';
  static constexpr char kSearch = '?';
  // Two rows of six.
  static constexpr std::string_view kKeys = "12345<67890?";

  // Every step. Gives the key that has just gone down; a locked keypad takes none.
  std::optional<char> step(bool is_locked);
  void draw() const;
  runtime::Vec2 key_centre(std::size_t index) const;

  // From 0, below the screen, to 1.
  double rise = 0;

 private:
  double top() const;
  void draw_key(std::size_t index) const;

  std::array<PressProgress, kKeys.size()> progress_;
  std::optional<std::size_t> pressed_button_;
};

}  // namespace messenger
