#pragma once

#include <deque>

#include "platform/dialogs.h"
#include "runtime/clipboard.h"
#include "runtime/events.h"
#include "runtime/overlay.h"

namespace platform {

// Dialogs drawn in the game's own window. Enter confirms, Escape cancels, Ctrl+V pastes and Ctrl+C copies the field.
class WindowDialogs : public Dialogs, public runtime::Overlay {
 public:
  WindowDialogs(runtime::EventQueue& events, runtime::Clipboard& clipboard) : events_(events), clipboard_(clipboard) {}

  DialogId ask_text(std::string_view prompt, std::string_view initial_text) override;
  DialogId show_message(std::string_view message) override;

  bool is_open() const override { return !queue_.empty(); }
  void update(const runtime::InputFrame& input) override;
  void draw() override;

 private:
  struct Dialog {
    DialogId id;
    std::string prompt;
    std::string text;
    bool has_field;
    // The initial text is selected, so that typing replaces it.
    bool is_selected = true;
  };

  void edit(std::string_view typed);
  void close(bool is_confirmed);

  runtime::EventQueue& events_;
  runtime::Clipboard& clipboard_;
  std::deque<Dialog> queue_;
  int last_id_ = 0;
  bool has_seen_press_ = false;
};

}  // namespace platform
