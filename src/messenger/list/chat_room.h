#pragma once

#include <string>

#include "messenger/rooms/chat_save.h"
#include "runtime/sprite.h"
#include "story/plot_node.h"

namespace messenger {

inline constexpr double kRowPitch = 140;
// A row's band begins this far above its avatar.
inline constexpr double kRowMargin = 15;

// One row of the chat list.
struct ChatRoom {
  ChatRecord record;
  // The start chat has a row before it has a record.
  bool is_saved = true;
  // The chat has something to go on with.
  bool is_online = false;
  // The badge shows in place of the time.
  bool is_one_new_message = false;
  // The last message, or a group's members, cut to fit.
  std::string text;
};

// The rows of the main save, in its order.
std::vector<ChatRoom> chat_rooms_load();
void chat_room_update_status(ChatRoom& row);

// A part of a message in a few words: "Photo" for a picture, a notice without its tag.
std::string message_preview(const story::PlotNode& node, int part);

struct RowLook {
  double top = 0;
  bool is_pressed = false;
  // Of the online dot, from -1 to 1.
  double pulse = 0;
};

void chat_room_draw(const ChatRoom& row, const RowLook& look);

}  // namespace messenger
