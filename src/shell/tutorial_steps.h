#pragma once

#include <optional>
#include <span>

#include "shell/tutorial.h"

namespace shell {

enum class TutorialStep {
  chat_exit,
  add_contact,
  chat_list,
  internet,
  hack_button,
  hack_process,
  first_level,
  chat_info,
  close_chat_info,
  calls,
};

std::span<const TutorialStep> tutorial_steps(Tutorial tutorial);

// Whether the screens stand as the step wants them.
bool tutorial_step_handler(TutorialStep step);
// The control that leads there; nothing when the player has only to wait.
std::optional<runtime::Vec2> tutorial_step_zone(TutorialStep step);

}  // namespace shell
