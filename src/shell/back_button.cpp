/*
 * Decides whether a press of the back key goes to the asking screen, to the pop-ups over it, or to
 * nobody.
 */
#include "shell/back_button.h"

#include "platform/device.h"
#include "runtime/input.h"
#include "shell/pop_up.h"
#include "shell/slide.h"

namespace shell {
using namespace runtime;

bool is_back_button_pressed(const Object& screen) {
  if (platform::device().system == platform::System::ios) return false;
  if (!is_key_pressed(Key::backspace) || is_ui_transition_in_progress()) return false;
  if (!is_pop_up_showed(&screen)) return true;
  ui_dismiss_pop_ups();
  return false;
}

}  // namespace shell
