/*
 * Registers the chat list as the chats tab and fills the port tables of the shell and the story
 * with chat functions, wrapped in lambdas where arguments or results need adapting.
 */
#include "messenger/connect.h"

#include "messenger/chat/navigation.h"
#include "messenger/list/chat_list.h"
#include "messenger/rooms/chat_rooms.h"
#include "messenger/rooms/delivery.h"
#include "shell/menu.h"
#include "shell/ports.h"
#include "story/ports.h"

namespace messenger {

void connect_chats() {
  shell::menu_register_screen<o_menu_chat_list>(shell::Menu::chats);
  shell::ports().open_chat = ui_transition_open_chat;
  shell::ports().chat_card = [](const std::string& tab_name) {
    return shell::ChatCard{chat_room_get_name(tab_name), chat_room_get_avatar(tab_name)};
  };

  // A reference, so the assignments reach the shared table and not a copy.
  story::Ports& story = story::ports();
  story.deliver_chat = [](const std::string& tab_name, story::FullId id) { chat_room_add(tab_name, id); };
  story.save_track = chat_room_set_track;
  story.has_chat = chat_room_is_exist;
  story.refresh_chat_row = [](const std::string& tab_name) {
    // A name without a room gives null, and nothing is refreshed.
    if (ChatRoom* row = chat_room_find_by_name(tab_name)) chat_room_update_status(*row);
  };
}

}  // namespace messenger
