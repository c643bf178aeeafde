#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class DialogId : int {};

// The asynchronous event of a closed dialog.
struct DialogAnswer {
  DialogId id{};
  // Nothing when it was cancelled.
  std::optional<std::string> text;
};

// The device's own dialogs. They show one at a time, and the game gets no input meanwhile.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  virtual DialogId ask_text(std::string_view prompt, std::string_view initial_text) = 0;
  virtual DialogId show_message(std::string_view message) = 0;
};

Dialogs& dialogs();

}  // namespace platform
