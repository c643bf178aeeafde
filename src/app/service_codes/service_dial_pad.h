#pragma once

#include <optional>

#include "messenger/calls/dial_pad.h"
#include "shell/widgets.h"

namespace app {

// The dial pad as the game has it: with the service codes and, in debug mode, two buttons that jump the story.
class o_service_dial_pad : public messenger::o_menu_calls, public runtime::Listener<platform::DialogAnswer> {
 public:
  void on_event(const platform::DialogAnswer& answer) override;

 private:
  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void call() override;

  void show_debug_buttons();

  runtime::Ref<shell::o_button> jump_by_tab_button_;
  runtime::Ref<shell::o_button> jump_by_number_button_;
  std::optional<platform::DialogId> jump_by_tab_prompt_;
  std::optional<platform::DialogId> jump_by_number_prompt_;
};

}  // namespace app
