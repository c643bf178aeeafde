#include "app/connect_calls.h"

#include "messenger/calls/dial_pad.h"
#include "messenger/calls/incoming_call.h"
#include "messenger/calls/outgoing_call.h"
#include "services/ports.h"
#include "shell/menu.h"
#include "story/ports.h"

namespace app {

void connect_calls() {
  shell::menu_register_screen<messenger::o_menu_calls>(shell::Menu::calls);
  story::ports().ring = messenger::calls_new_incoming_call;
  services::ports().hang_up_outgoing_calls = messenger::calls_hang_up_outcoming_calls;
}

}  // namespace app
