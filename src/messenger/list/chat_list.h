#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "messenger/elastic_scroll.h"
#include "messenger/list/chat_room.h"
#include "runtime/object.h"

namespace messenger {

// The chats tab. It stays, hidden, while one of its chats is open.
class o_menu_chat_list : public runtime::Object {
 public:
  void chat_room_reload_chats();
  void draw_menu_chat_list() const;

  const std::vector<ChatRoom>& list_of_chats() const { return list_of_chats_; }
  // Good until the rows are reloaded.
  ChatRoom* find_row(std::string_view tab_name);
  // The row's band on the screen.
  runtime::Rect row_box(std::size_t index) const;

 private:
  void on_create() override;
  void on_step() override;
  void on_draw() override { draw_menu_chat_list(); }

  void chat_room_calc_border();
  void take_taps();

  std::vector<ChatRoom> list_of_chats_;
  ElasticScroll scroll_{{.fling = 1, .friction = 0.07, .smoothing = 0.48}};
  std::optional<std::size_t> pressed_chat_index_;
  int frame_ = 0;
};

// Null without a chat list or such a row.
ChatRoom* chat_room_find_by_name(std::string_view tab_name);

}  // namespace messenger
