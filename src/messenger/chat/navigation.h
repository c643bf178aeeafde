#pragma once

#include <string>

// Between the chat list and a chat. Neither slides: callers hand them to a slide as its action.
namespace messenger {

// Leaves any open chat, opens this one and resumes its story. The chats tab must be open.
void ui_transition_open_chat(const std::string& tab_name);
void go_to_chat_list();

}  // namespace messenger
