/*
 * Registers two screens with the menu and points one port each of the story and the services at
 * the messenger's calls, so that neither needs to include the messenger to start or end them.
 */
#include "app/connect_calls.h"

#include "app/service_codes/service_dial_pad.h"
#include "messenger/calls/incoming_call.h"
#include "messenger/calls/outgoing_call.h"
#include "messenger/contacts/add_contact.h"
#include "services/ports.h"
#include "shell/menu.h"
#include "story/ports.h"

namespace app {

void connect_calls() {
  shell::menu_register_screen<o_service_dial_pad>(shell::Menu::calls);
  shell::menu_register_screen<messenger::o_menu_add_contact>(shell::Menu::add_contact);
  story::ports().ring = messenger::calls_new_incoming_call;
  services::ports().hang_up_outgoing_calls = messenger::calls_hang_up_outcoming_calls;
}

}  // namespace app
