#pragma once

#include "runtime/object.h"

namespace shell {

// Asked in every step by each screen that can go back. While a modal screen other than the asking one is up,
// the key dismisses the pop-ups instead and the answer is false. There is no back key on iOS or during a slide.
bool is_back_button_pressed(const runtime::Object& screen);

}  // namespace shell
