#pragma once

#include <string>

#include "story/full_id.h"

namespace messenger {

enum class Announce { with_banner, silently };

// Brings a message into its chat, open or not: into the save, to the top of the list, and onto the screen.
// The id is `story::message_get_first_sub_id` of the node. A node that the story lacks is reported and dropped.
void chat_room_add(const std::string& tab_name, story::FullId message_id, Announce announce = Announce::with_banner);

// For an added contact or an opened push: goes to the chats tab, delivers without a banner and opens the chat.
void chat_room_add_and_open(const std::string& tab_name, story::FullId message_id);

// Saves the position of a chat that need not be open.
void chat_room_set_track(const std::string& tab_name, story::FullId track);

}  // namespace messenger
