#pragma once

namespace messenger {

// Gives the shell its chats tab, and the shell and the story what they need of the chats.
void connect_chats();

}  // namespace messenger
