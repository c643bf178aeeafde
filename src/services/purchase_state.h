#pragma once

#include "runtime/world.h"
#include "shell/pop_up.h"

namespace services {

// What the start of a purchase, the store's answers and the result share.
struct Purchases {
  bool in_app_is_paying_player = false;
  bool in_app_is_connected = false;
  shell::PopUpRef in_app_loading_pop_up;
};

inline Purchases& purchases() { return runtime::state<Purchases>(); }

// Reads whether the player has paid before, and which offer and promo shop are open.
void in_app_load_state();
void in_app_close_loading_pop_up();

}  // namespace services
