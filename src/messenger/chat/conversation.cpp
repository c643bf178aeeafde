/*
 * Keeps the bubbles of the open chat in groups of one sender, gives them heights counted from the
 * top of the conversation, and draws and hit-tests them at a scroll origin. A push only stores the
 * bubble; lay_out then walks the groups once and fills in the tops, date lines, new-messages
 * lines, avatar heights and total height. Drawing, hit tests and next_top read those stored
 * values, so after a push, a new stamp or new date lines they are out of date until the next
 * lay_out.
 */
#include "messenger/chat/conversation.h"

#include "core/palette.h"
#include "localisation/date_strings.h"
#include "localisation/interface_text.h"
#include "messenger/chat/layout.h"
#include "messenger/chat/message_painter.h"
#include "runtime/world.h"
#include "shell/painters.h"
#include "story/cast.h"

namespace messenger {

using namespace runtime;
using localisation::language_interface_get_string;
using story::FullId;

namespace {

// A date line is a band with the date at its bottom, and a gap.
constexpr double kDateLineHeight = 50;
constexpr double kDateAboveBubble = kPaddingBetweenSenders + 12;
constexpr double kNewMessagesHeight = 34;
// Inside a group the gap above the line is narrow, and is made up by this much.
constexpr double kNewMessagesInset = 20;

bool is_line_in_view(double middle) { return is_in_view(Rect(0, middle, 0, 0).grown(kDateLineHeight)); }

void draw_placed(const PlacedBubble& placed, double origin) {
  const double top = origin + placed.top;
  if (placed.date && is_line_in_view(top - kDateAboveBubble)) {
    const std::string_view month = localisation::date_get_month_name(*placed.date);
    draw_notice(language_interface_get_string(month, placed.date->civil().day), top - kDateAboveBubble);
  }
  // The height takes in the status line, so that a bubble whose box has just left the top is still
  // painted while the line under it shows.
  if (is_in_view({0, top, 0, placed.bubble->size().y + kStatusLineHeight})) placed.bubble->paint(top);
  if (placed.new_messages_line && is_line_in_view(origin + *placed.new_messages_line)) {
    draw_notice(language_interface_get_string("%chat_stamp_new_messages%"), origin + *placed.new_messages_line);
  }
}

}  // namespace

o_chat_message& Conversation::nrs_chat_push_message(story::ChatMessage message, Entrance entrance) {
  if (groups_.empty() || groups_.back().character != message.character()) {
    const bool is_notice = message.kind == story::MessageKind::group_notice;
    // A group's avatar is settled by its first message. Later messages of the same character join
    // without changing it, so a group opened by a notice stays without one.
    groups_.push_back({message.character(), is_notice ? Sprite() : story::characters_get_avatar(message.character())});
  }
  auto& bubble = create<o_chat_message>(o_chat_message::kDepth, std::move(message), entrance);
  groups_.back().list_of_messages.push_back({bubble});
  return bubble;
}

void Conversation::nrs_clean_memory() {
  // The groups hold references to the bubbles, so they are dropped before the bubbles are
  // destroyed.
  groups_.clear();
  destroy_all<o_chat_message>();
}

void Conversation::lay_out() {
  height_ = 0;
  for (SenderGroup& group : groups_) {
    for (PlacedBubble& placed : group.list_of_messages)
      height_ = lay_out_bubble(placed, height_, &placed == &group.last());
    // The avatar's bottom meets the bottom of the last bubble's box; the status shift is left out.
    group.avatar_top = group.last().top + group.last().bubble->size().y - avatar_size();
  }
}

// Returns where the next one begins.
double Conversation::lay_out_bubble(PlacedBubble& placed, double top, bool is_last_of_group) const {
  const story::ChatMessage& message = placed.message();
  placed.date.reset();
  for (const auto& [end, line] : map_of_time_stamp_) {
    if (line.begin == message.full_id()) placed.date = line.date;
  }
  // With a date, a bubble due at 200 goes to 290: 50 for the band and 40 for the gap. draw_placed
  // puts the middle of the date 52 above that, at 238.
  placed.top = top + (placed.date ? kDateLineHeight + kPaddingBetweenSenders : 0);

  const double gap = is_last_of_group ? kPaddingBetweenSenders : kPaddingBetweenMessages;
  const double next = placed.top + placed.bubble->size().y + placed.bubble->status_shift() + gap;
  placed.new_messages_line.reset();
  if (last_message_stamp_ != message.node->id || !story::message_is_last_sub_message(message)) return next;
  // For a bubble that ends at 100 with no status shift, the middle of the line is at 140 after a
  // group (100 + 40) and at 134 inside one (100 + 14 + 20). The next bubble then begins at 174 or
  // 168.
  const double line = next + (is_last_of_group ? 0 : kNewMessagesInset);
  placed.new_messages_line = line;
  return line + kNewMessagesHeight;
}

// The stored height ends with the wide gap after a group, so for a bubble that joins the group the
// place is worked out again with the narrow one. The sum has to match lay_out_bubble inside a
// group, or the place foretold here differs from the one the bubble gets.
double Conversation::next_top(bool joins_last_group) const {
  if (groups_.empty() || !joins_last_group) return height_;
  const PlacedBubble& last = groups_.back().last();
  const double bottom = last.top + last.bubble->size().y + last.bubble->status_shift() + kPaddingBetweenMessages;
  // Once the bubble is no longer the last of its group, the line under it sits lower.
  return last.new_messages_line ? bottom + kNewMessagesInset + kNewMessagesHeight : bottom;
}

// The pointer leads into groups_, so it is good only until a push or nrs_clean_memory changes that
// vector.
const SenderGroup* Conversation::newest_group(bool of_player) const {
  // NOLINTNEXTLINE(modernize-loop-convert): clang-tidy 14 cannot parse the standard library's reversed views.
  for (auto group = groups_.rbegin(); group != groups_.rend(); ++group) {
    if (group->is_player() == of_player) return &*group;
  }
  return nullptr;
}

std::vector<FullId> Conversation::shown_entries() const {
  std::vector<FullId> entries;
  FullId previous;
  for (const SenderGroup& group : groups_) {
    for (const PlacedBubble& placed : group.list_of_messages) {
      const FullId id = placed.message().full_id();
      // Parts of one node make one entry only while they rise. Parts 1, 2, 1 of node 7 give two
      // entries, since the second 1 starts the node again.
      const bool continues_node = !entries.empty() && id.node == previous.node && id.part > previous.part;
      if (!continues_node) entries.push_back({id.node});
      previous = id;
    }
  }
  if (!entries.empty() && !story::message_is_last_sub_message(groups_.back().last().message()))
    entries.back() = previous;
  return entries;
}

template <class Test>
const PlacedBubble* Conversation::find_bubble(Test test) const {
  for (const SenderGroup& group : groups_) {
    for (const PlacedBubble& placed : group.list_of_messages) {
      if (test(placed)) return &placed;
    }
  }
  return nullptr;
}

bool Conversation::any_bubble(bool (o_chat_message::*is_so)() const) const {
  return find_bubble([&](const PlacedBubble& placed) { return (*placed.bubble.*is_so)(); }) != nullptr;
}

void Conversation::hide_delivery_statuses() {
  for (const SenderGroup& group : groups_) {
    for (const PlacedBubble& placed : group.list_of_messages) placed.bubble->hide_delivery_status();
  }
}

o_chat_message* Conversation::picture_at(Vec2 point, double origin) const {
  const PlacedBubble* hit = find_bubble([&](const PlacedBubble& placed) {
    return placed.message().is_picture() && placed.bubble->box_at(origin + placed.top).contains(point);
  });
  return hit ? hit->bubble.get() : nullptr;
}

Rect Conversation::box_of(const o_chat_message& bubble, double origin) const {
  const PlacedBubble* place = find_bubble([&](const PlacedBubble& placed) { return placed.bubble == &bubble; });
  // A bubble that is not in the conversation is taken to lie at its very top.
  return bubble.box_at(origin + (place ? place->top : 0));
}

const SenderGroup* Conversation::avatar_at(Vec2 point, double origin) const {
  for (const SenderGroup& group : groups_) {
    const Rect box = avatar_box(origin + group.avatar_top);
    // The hit area is the circle inside the box, so its corners do not count.
    if (group.avatar && distance(point, box.centre()) <= box.w / 2) return &group;
  }
  return nullptr;
}

void Conversation::nrs_chat_draw(const Look& look) const {
  const Rect area = list_area();
  for (const SenderGroup& group : groups_) {
    // A group is skipped only when it is more than a list height away. Its date line, status and
    // new-messages line can reach past the two heights tested here, and the margin leaves room for
    // them; draw_placed then tests each piece.
    const bool is_far_above = look.origin + group.avatar_top < area.y - area.h;
    const bool is_far_below = look.origin + group.list_of_messages.front().top > area.bottom() + area.h;
    if (is_far_above || is_far_below) continue;
    for (const PlacedBubble& placed : group.list_of_messages) draw_placed(placed, look.origin);

    const Rect box = avatar_box(look.origin + group.avatar_top);
    if (!group.avatar || !is_in_view(box) || (look.hides_last_avatar && &group == last_group())) continue;
    shell::ui_draw_avatar(group.avatar, box, &group == look.pressed_avatar ? core::color_gray : kWhite);
  }
}

Rect avatar_box(double top) { return {kPaddingHorizontal, top, avatar_size(), avatar_size()}; }

// Only the vertical extent counts, so callers may pass a box of no width. A box that merely
// touches an edge is out of view.
bool is_in_view(Rect box) {
  const Rect area = list_area();
  return box.bottom() > area.y && box.y < area.bottom();
}

}  // namespace messenger
