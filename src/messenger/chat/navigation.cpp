/*
 * Moves between the chat list, an open chat and its info page, and supplies the painters that show
 * two of these pages at once during a swipe back. Each painter looks up its page anew and draws
 * nothing when it is gone.
 */
#include "messenger/chat/navigation.h"

#include "messenger/answers/answer_area.h"
#include "messenger/chat/chat_info.h"
#include "messenger/chat/chat_view.h"
#include "messenger/chat/layout.h"
#include "messenger/list/chat_list.h"
#include "runtime/world.h"
#include "shell/menu.h"
#include "shell/strips.h"

namespace messenger {

using namespace runtime;

namespace {

// The painters of the swipe back.

void ui_transition_chat() {
  const auto* chat = find<o_chat_message_list>();
  if (!chat) return;
  chat->draw_chat_message_list();
  shell::ui_draw_no_internet_banner();
  chat->draw_chat_header();
  for_each<o_chat_answers>([](const o_chat_answers& answers) { answers.draw_chat_answers(); });
}

void ui_transition_chat_list() {
  auto* list = find<o_menu_chat_list>();
  if (!list) return;
  // The list is hidden while a chat is open, so its rows are brought up to date before they are
  // drawn.
  list->chat_room_reload_chats();
  list->draw_menu_chat_list();
  shell::ui_draw_no_internet_banner();
  shell::draw_menu_top_and_bottom();
}

void ui_transition_info() {
  for_each<o_chat_info>([](const o_chat_info& info) { info.draw_chat_info(); });
}

}  // namespace

shell::SwipeBack o_chat_message_list::swipe_back() {
  const double zone_height = list_area().bottom();
  // The info page is checked first, as it lies over the chat. The zone ends with the message list,
  // which leaves out the answers.
  if (exists<o_chat_info>()) return {ui_transition_info, ui_transition_chat, destroy_all<o_chat_info>, zone_height};
  return {ui_transition_chat, ui_transition_chat_list, go_to_chat_list, zone_height};
}

void ui_transition_open_chat(const std::string& tab_name) {
  // Closes the open chat and reloads the rows before the search. If the chat has no row, the
  // player stays on the list.
  go_to_chat_list();
  auto* list = find<o_menu_chat_list>();
  const ChatRoom* row = list ? list->find_row(tab_name) : nullptr;
  if (!row) return;
  list->visible = false;
  create<o_chat_message_list>(o_chat_message_list::kDepth, *row).resume_story();
}

void go_to_chat_list() {
  destroy_all<o_chat_message_list>();
  shell::ui_info_banner_show();
  if (auto* list = find<o_menu_chat_list>()) {
    list->chat_room_reload_chats();
    list->visible = true;
  }
}

}  // namespace messenger
