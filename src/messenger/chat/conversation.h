#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "messenger/chat/bubble.h"
#include "messenger/rooms/chat_save.h"

namespace messenger {

// A bubble and what the layout puts round it. Heights count from the top of the conversation.
struct PlacedBubble {
  runtime::Ref<o_chat_message> bubble;
  double top = 0;
  // Drawn above the bubble.
  std::optional<runtime::Datetime> date;
  // The middle of the new-messages line under it.
  std::optional<double> new_messages_line;

  const story::ChatMessage& message() const { return bubble->message(); }
};

// Bubbles of one sender in a row, which share an avatar.
struct SenderGroup {
  std::string character;
  // Empty for the player, and for a group that opens with a notice.
  runtime::Sprite avatar;
  std::vector<PlacedBubble> list_of_messages;
  double avatar_top = 0;

  bool is_player() const { return character == story::kPlayer; }
  const PlacedBubble& last() const { return list_of_messages.back(); }
};

// The bubbles of the open chat from top to bottom. `origin` is where its top lies on the screen.
class Conversation {
 public:
  o_chat_message& nrs_chat_push_message(story::ChatMessage message, Entrance entrance);
  void nrs_clean_memory();

  void set_date_lines(DateLines lines) { map_of_time_stamp_ = std::move(lines); }
  // The node after which the new-messages line is drawn.
  void set_last_message_stamp(std::optional<int> node_id) { last_message_stamp_ = node_id; }
  // Due after every change; drawing only reads the result.
  void lay_out();

  const std::vector<SenderGroup>& groups() const { return groups_; }
  const SenderGroup* last_group() const { return groups_.empty() ? nullptr : &groups_.back(); }
  const SenderGroup* newest_group(bool of_player) const;
  bool ends_at_stamp(const SenderGroup& group) const { return last_message_stamp_ == group.last().message().node->id; }
  // With the gap after the last group.
  double height() const { return height_; }
  // Where a bubble pushed now would begin, in the last group or after it.
  double next_top(bool joins_last_group) const;
  // What the chat save keeps: an entry for each node, the last with its part unless it is shown in full.
  std::vector<story::FullId> shown_entries() const;

  bool any_bubble(bool (o_chat_message::*is_so)() const) const;
  void hide_delivery_statuses();

  // What lies under a point of the screen; null for nothing.
  o_chat_message* picture_at(runtime::Vec2 point, double origin) const;
  const SenderGroup* avatar_at(runtime::Vec2 point, double origin) const;
  runtime::Rect box_of(const o_chat_message& bubble, double origin) const;

  struct Look {
    double origin = 0;
    const SenderGroup* pressed_avatar = nullptr;
    // The typing indicator draws it instead.
    bool hides_last_avatar = false;
  };
  void nrs_chat_draw(const Look& look) const;

 private:
  template <class Test>
  const PlacedBubble* find_bubble(Test test) const;
  double lay_out_bubble(PlacedBubble& placed, double top, bool is_last_of_group) const;

  std::vector<SenderGroup> groups_;
  DateLines map_of_time_stamp_;
  std::optional<int> last_message_stamp_;
  double height_ = 0;
};

// The place of an avatar whose top lies at this height of the screen.
runtime::Rect avatar_box(double top);
bool is_in_view(runtime::Rect box);

}  // namespace messenger
