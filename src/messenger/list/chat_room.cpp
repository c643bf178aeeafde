/*
 * Makes the rows of the chat list from the save and paints them. Loading ends with
 * chat_room_update_status for each row, which works out the online and badge flags and the clipped
 * text from the story's state. Painting takes these as stored, so they must be updated again after
 * the story moves; names, avatars and the device's connection are asked for at each draw.
 */
#include "messenger/list/chat_room.h"

#include <algorithm>

#include "core/debug.h"
#include "core/display.h"
#include "core/fonts.h"
#include "core/online.h"
#include "core/palette.h"
#include "core/strings.h"
#include "localisation/date_strings.h"
#include "localisation/interface_text.h"
#include "messenger/rooms/chat_rooms.h"
#include "runtime/clock.h"
#include "runtime/draw.h"
#include "runtime/text.h"
#include "runtime/utf8.h"
#include "shell/painters.h"
#include "story/dialogue_controller.h"
#include "story/gates.h"
#include "story/message_text.h"
#include "story/pending_chat.h"
#include "story/plot_database.h"
#include "story/wait.h"

namespace messenger {

using namespace runtime;
using localisation::language_interface_get_string;
using story::NodeType;
using story::PlotNode;

namespace {

constexpr double kPadding = 25;
constexpr double kAvatarSize = 110;
constexpr double kTextLeft = 2 * kPadding + kAvatarSize;
constexpr double kSecondLine = 42;
constexpr double kTimeInset = 15;
constexpr double kTimeScale = 0.9;
constexpr double kBadgeRadius = 19;
constexpr double kBadgeInset = 32;
constexpr Color kPressedColor{240, 240, 240};
constexpr Paint kSeparator{Color{150, 150, 150}, 0.45};

// A view 1000 wide leaves 1000 - 160 - 100 = 740.
double text_room() { return core::view_w() - kTextLeft - 4 * kPadding; }

// Or passed already, with its chat still to come. A gate that the story has not reached, because the game was
// killed on its way there, runs when its chat is opened.
bool is_gate_reached(const PlotNode& gate) {
  const std::optional<story::PendingChat>& pending = story::new_pending_chat();
  return story::gates().pending_plot_blocker_stars == gate.address() || (pending && pending->tab_name == gate.tab_name);
}

// Decides the online dot and the badge: false at a stop, without a next message, before a reached
// gate and during a long wait that is not yet due.
bool can_go_on(const PlotNode& node, story::FullId track) {
  const bool is_stop = node.type == NodeType::plot_blocker_stars || node.type == NodeType::topic_start ||
                       node.type == NodeType::plot_blocker_list_complete || node.type == NodeType::plot_key_checker;
  if (is_stop || !story::message_is_has_next_message(node)) return false;

  // A gate counts after the last part: with the track at part 1 of a message whose last part is 3,
  // there is still something to show, so the gate ahead is ignored.
  const bool has_parts_left = node.is_message() && story::message_get_last_sub_id(node).part > track.part;
  const PlotNode* next = node.next_node();
  if (!has_parts_left && next && next->type == NodeType::plot_blocker_stars && is_gate_reached(*next)) return false;

  const std::optional<story::MessageTimer>& wait = story::message_timer();
  return !(wait && wait->is_long() && !wait->is_due());
}

std::string private_chat_preview(const ChatRecord& record, const PlotNode& node) {
  if (story::message_is_pass(node) || record.messages.empty()) return "...";
  // The last node shown, which need not be the one the track stands on.
  const PlotNode* last = story::message_get_by_id(record.tab, record.messages.back().node);
  if (!last) return std::string(core::kErrorText);
  return story::message_text_remove_last_dot(message_preview(*last, record.track.part));
}

std::string clipped(const std::string& text) {
  // An estimate by average letter width: 40 characters that measure 800 with the dots, in a room
  // of 600, give 0.75 and so a limit of 30. The dots are measured too, so that they fit after the
  // cut and an empty text has a width to divide by.
  const double share = text_room() / text_width(text + "...", core::f_text_light);
  return core::string_clipper(text, static_cast<int>(utf8_length(text) * share));
}

void draw_presence(Vec2 avatar_centre, bool is_online, double pulse) {
  constexpr double kAngle = 315;
  constexpr double kRingRadius = 20;
  constexpr double kOfflineRadius = 14;
  constexpr double kOnlineRadius = 12;
  constexpr double kSwing = 1.4;
  const Vec2 centre = avatar_centre + polar(kAvatarSize / 2, kAngle);
  draw_disc(centre, kRingRadius, kWhite);
  // The online dot swings between 10.6 and 13.4, so it stays inside the white ring of 20.
  draw_disc(centre, is_online ? kOnlineRadius + kSwing * pulse : kOfflineRadius,
            is_online ? core::color_green : core::color_light_gray);
}

// Returns where it begins.
double draw_badge(double top) {
  const Vec2 centre{core::view_w() - kBadgeInset - kBadgeRadius, top + kAvatarSize / 2};
  draw_disc(centre, kBadgeRadius, core::color_fang);
  draw_text("1", centre, {.font = core::f_chat_bold, .color = kWhite, .anchor = Anchor::centre, .scale = 0.7});
  return centre.x - kBadgeRadius;
}

double draw_time(const ChatRecord& record, double top) {
  const std::string time =
      record.last_message_time ? localisation::date_string_by_span(*record.last_message_time) : "00:00";
  const double right = core::view_w() - kTimeInset;
  draw_text(time, {right, top + line_height(core::f_chat_bold) / 2},
            {.font = core::f_text_light, .color = core::color_gray, .anchor = Anchor::right, .scale = kTimeScale});
  // The left edge of the drawn text, so the width is scaled as well: 100 becomes 90, which gives
  // the view's width less 105.
  return right - text_width(time, core::f_text_light) * kTimeScale;
}

void draw_debug_track(story::FullId track, double top) {
  draw_text(track.text(), {core::view_w() - 10, top + 70},
            {.font = core::f_chat, .color = core::color_gray, .alpha = 0.4, .anchor = Anchor::top_right, .scale = 0.6});
}

}  // namespace

std::vector<ChatRoom> chat_rooms_load() {
  std::vector<ChatRoom> rows;
  for (ChatRecord& record : chat_records_load()) rows.push_back({std::move(record)});
  const auto is_start = [](const ChatRoom& row) { return row.record.tab == story::start_tab_name; };
  if (std::ranges::none_of(rows, is_start)) {
    const ChatRecord start{
        std::string(story::start_tab_name), story::start_message_id, local_now(), {story::start_message_id}};
    // Last in the list, and made anew at each load, so its time is that of the load until the chat
    // is saved.
    rows.push_back({.record = start, .is_saved = false});
  }
  for (ChatRoom& row : rows) chat_room_update_status(row);
  return rows;
}

void chat_room_update_status(ChatRoom& row) {
  const ChatRecord& record = row.record;
  const PlotNode* node = story::message_get_by_id(record.tab, record.track.node);
  // A node that the story lacks counts as something to go on with; a private chat then keeps the
  // error text below.
  row.is_one_new_message = row.is_online = !node || can_go_on(*node, record.track);

  std::string text(core::kErrorText);
  if (chat_room_is_group_chat(record.tab)) {
    text = chat_room_get_characters_string(record.tab);
  } else if (node && node->is_player() && record.track.is_pending) {
    text = language_interface_get_string("%chat_new_message_notification_active%");
    // The player's turn: the dot keeps its state, but the row shows the time in place of the
    // badge.
    row.is_one_new_message = false;
  } else if (node) {
    text = private_chat_preview(record, *node);
  }
  // Variables go in first, because the clipping has to measure the text that is drawn.
  row.text = clipped(story::message_find_and_insert_variables(text));
}

std::string message_preview(const PlotNode& node, int part) {
  const std::string text = story::message_get_sub_message(node, part).text;
  // The first match wins, and a text that fits none of these cases comes back whole.
  if (story::message_is_pass(node) || story::message_text_get_empty(text)) return "...";
  if (story::message_text_get_photo(text))
    return language_interface_get_string("%chat_new_message_notification_photo%");
  if (story::message_text_get_video(text))
    return language_interface_get_string("%chat_new_message_notification_video%");
  return story::message_text_get_group(text).value_or(text);
}

void chat_room_draw(const ChatRoom& row, const RowLook& look) {
  const std::string& tab = row.record.tab;
  const Rect band{0, look.top - kRowMargin, core::view_w(), kRowPitch};
  const Rect avatar{kPadding, look.top, kAvatarSize, kAvatarSize};
  if (look.is_pressed) draw_rect(band, kPressedColor);
  shell::ui_draw_avatar(chat_room_get_avatar(tab), avatar);
  draw_presence(avatar.centre(), row.is_online && core::is_device_online(), look.pulse);

  // Whichever is drawn returns its left edge, where the title must end. With a view of 1000 the
  // badge begins at 930, so the title is scaled into 930 - 160 - 15 = 755.
  const double right = row.is_one_new_message ? draw_badge(look.top) : draw_time(row.record, look.top);
  std::string title = chat_room_get_name(tab);
  std::string second_line = row.text;
  // A group shows its members in the upper line and its name below them.
  if (chat_room_is_group_chat(tab)) std::swap(title, second_line);
  draw_text(title, {kTextLeft, look.top + line_height(core::f_chat_bold) / 2},
            {.font = core::f_chat_bold,
             .anchor = Anchor::left,
             .scale = scale_to_fit(title, core::f_chat_bold, right - kTextLeft - kTimeInset)});
  draw_text(second_line, {kTextLeft, look.top + kSecondLine},
            {.font = core::f_text_light, .color = core::color_gray, .wrap = text_room()});

  draw_rect({0, band.bottom() - 1, band.w, 1}, kSeparator);
  if (core::debug_is_debug_mode()) draw_debug_track(row.record.track, look.top);
}

}  // namespace messenger
