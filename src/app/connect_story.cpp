/*
 * Points ports of the shell and the services at the story and the messenger, then lets the
 * messenger make the connections of its own chats.
 */
#include "app/connect_story.h"

#include "messenger/connect.h"
#include "messenger/rooms/delivery.h"
#include "services/ports.h"
#include "shell/ports.h"
#include "story/dialogue_controller.h"
#include "story/message_text.h"

namespace app {

void connect_story() {
  shell::ports().story_status = story::story_status;
  shell::ports().message_as_shown = story::message_text_as_shown;
  services::ports().deliver_and_open_chat = messenger::chat_room_add_and_open;
  messenger::connect_chats();
}

}  // namespace app
