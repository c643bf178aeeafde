#pragma once

#include <optional>
#include <string>
#include <utility>

namespace runtime {

// Text that the game gives the system's clipboard. A window hands it on between frames; without one it goes nowhere.
class Clipboard {
 public:
  void copy(std::string text) { copied_ = std::move(text); }
  std::optional<std::string> take() { return std::exchange(copied_, std::nullopt); }

 private:
  std::optional<std::string> copied_;
};

}  // namespace runtime
