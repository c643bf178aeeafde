/*
 * Brings a story message to the player: into the save, then the story's state, the list, the open
 * chat and last the banner. The save has to be first, since the list reloads its rows from it. A
 * node that does not arrive by itself adds no message to the record, just a pending track.
 */
#include "messenger/rooms/delivery.h"

#include <fmt/core.h>

#include "core/debug.h"
#include "core/value_files.h"
#include "localisation/interface_text.h"
#include "messenger/chat/chat_view.h"
#include "messenger/chat/navigation.h"
#include "messenger/list/chat_list.h"
#include "runtime/diagnostics.h"
#include "shell/banners.h"
#include "shell/menu.h"
#include "story/interpreter.h"
#include "story/pending_chat.h"
#include "story/plot_database.h"

namespace messenger {

using namespace runtime;
using story::FullId;
using story::PlotNode;

namespace {

// Only a character's message arrives by itself. Anything else waits for its chat to be opened.
bool arrives_at_once(const PlotNode& node) { return node.is_message() && !node.is_player(); }

// Returns the node that was the newest until now.
std::optional<int> save_delivery(const PlotNode& node, FullId message_id) {
  std::optional<int> previous;
  chat_record_edit(node.tab_name, RecordPlace::top, [&](ChatRecord& record) {
    // Taken before the new entry goes in, while back() is still the old one: with nodes 4 and 7
    // shown, a delivery of 9 marks and returns 7. The first message of a chat returns none.
    if (!record.messages.empty()) record.last_message_stamp = previous = record.messages.back().node;
    if (arrives_at_once(node)) record.messages.push_back(message_id);
    record.track = arrives_at_once(node) ? message_id : FullId::pending(node.id);
  });
  return previous;
}

std::string banner_text(const PlotNode& node, FullId message_id) {
  if (arrives_at_once(node)) return message_preview(node, message_id.part);
  return localisation::language_interface_get_string("%chat_new_message_notification_active%");
}

}  // namespace

void chat_room_add(const std::string& tab_name, FullId message_id, Announce announce) {
  core::log("chat_room_add", tab_name, message_id.text());
  const PlotNode* node = story::message_get_by_id(tab_name, message_id.node);
  if (!node) {
    // Before anything is saved, so an unknown node changes nothing.
    report_problem(fmt::format("{} has no node {} to deliver", tab_name, message_id.node));
    return;
  }
  const std::optional<int> previous = save_delivery(*node, message_id);
  if (arrives_at_once(*node)) story::dialog_apply_reputation(*node);
  // Before the node plays, which may schedule the next chat.
  story::pending_chat_delivered({tab_name, message_id});

  if (auto* list = find<o_menu_chat_list>()) list->chat_room_reload_chats();
  if (auto* chat = find<o_chat_message_list>()) chat->on_delivery(*node, message_id, previous);
  if (announce == Announce::with_banner) shell::ui_show_notification(tab_name, banner_text(*node, message_id));
}

void chat_room_add_and_open(const std::string& tab_name, FullId message_id) {
  go_to_chat_list();
  shell::menu_go_to(shell::Menu::chats);
  // Delivered before the slide, so that the chat opens with the message already in its record.
  chat_room_add(tab_name, message_id, Announce::silently);
  ui_transition_open_chat(tab_name);
}

void chat_room_set_track(const std::string& tab_name, FullId track) {
  // A chat without a record has no position to keep.
  if (!chat_room_is_exist(tab_name)) return;
  core::game_save_track_by_tab_name(tab_name, track.number());
  // The row's copy has to follow the save, or the list would hold the old track until a reload.
  if (ChatRoom* row = chat_room_find_by_name(tab_name)) row->record.track = track;
}

}  // namespace messenger
