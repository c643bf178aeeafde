/*
 * Turns a chat's saved record into bubbles, date lines and a position to resume from. Saved ids
 * are first matched with the nodes of the story, and the work goes on with the entries that
 * remain. chat_add_date_line changes the record it is given, so it has to run before chat_load for
 * a new date to reach the conversation. chat_load lays nothing out; that is left to its caller.
 */
#include "messenger/chat/history.h"

#include <algorithm>
#include <span>

#include "core/debug.h"
#include "runtime/clock.h"
#include "story/plot_database.h"

namespace messenger {

using namespace runtime;
using story::FullId;
using story::PlotNode;

namespace {

// Counts entries, not bubbles: a node split into several parts gives several bubbles. The newest
// are taken before lost nodes are dropped, so fewer may load.
constexpr std::size_t kLoadedEntries = 30;

struct Entry {
  const PlotNode* node;
  // The parts shown; 0 for all.
  int parts;
};

// Without those whose nodes a changed story no longer has.
std::vector<Entry> known_entries(const std::string& tab_name, std::span<const FullId> ids) {
  std::vector<Entry> entries;
  for (const FullId& id : ids) {
    const PlotNode* node = story::message_get_by_id(tab_name, id.node);
    if (node && node->is_message()) entries.push_back({node, id.part});
  }
  return entries;
}

std::optional<FullId> last_line_end_on(const PlotNode& node, const DateLines& lines) {
  std::optional<FullId> last;
  for (const auto& [end, line] : lines) {
    if (end.node == node.id) last = end;
  }
  return last;
}

// The first message after the newest date line.
std::optional<FullId> first_undated(const std::vector<Entry>& entries, const DateLines& lines) {
  // Reads the front entry, so the list must not be empty; chat_add_date_line checks that first.
  if (lines.empty()) return story::message_get_first_sub_id(*entries.front().node);
  // The index is tested before it is lowered, so the body sees the newest entry first and index 0
  // last.
  for (std::size_t i = entries.size(); i-- > 0;) {
    const PlotNode& node = *entries[i].node;
    const std::optional<FullId> end = last_line_end_on(node, lines);
    if (!end) continue;
    const bool is_last_entry = i + 1 == entries.size();
    const int shown =
        is_last_entry && entries[i].parts > 0 ? entries[i].parts : story::message_get_last_sub_id(node).part;
    // Say a line ends on part 2 of node 5. With 4 parts shown, the undated messages begin at part
    // 3; with 2 shown they begin at the next entry, or there are none if node 5 is the last.
    if (end->part < shown) return FullId{node.id, end->part + 1};
    if (is_last_entry) return {};
    return story::message_get_first_sub_id(*entries[i + 1].node);
  }
  return {};
}

void chat_load_messages(const Entry& entry, Conversation& conversation) {
  if (story::message_is_pass(*entry.node)) return;
  for (const story::MessagePart& part : story::message_split(story::message_get_shown_text(*entry.node))) {
    // An entry with 2 parts shown stops at the first part numbered above 2; with 0 the whole node
    // is loaded.
    if (entry.parts > 0 && part.sub_index > entry.parts) return;
    story::ChatMessage message = story::message_convert_to_chat_message(*entry.node, part);
    if (message.kind == story::MessageKind::pause) continue;
    conversation.nrs_chat_push_message(std::move(message), Entrance::from_history);
  }
}

}  // namespace

void chat_add_date_line(ChatRecord& record) {
  if (!record.last_message_time || seconds_between(*record.last_message_time, local_now()) <= kSecondsPerDay) return;
  const std::vector<Entry> entries = known_entries(record.tab, record.messages);
  if (entries.empty()) return;
  const std::optional<FullId> begin = first_undated(entries, record.time_stamp);
  if (!begin) return;

  const Entry& last = entries.back();
  const FullId end = last.parts > 0 ? FullId{last.node->id, last.parts} : story::message_get_last_sub_id(*last.node);
  // The date is that of the last message before the silence, not today's. Lines are keyed by their
  // end, so one with the same end is replaced.
  record.time_stamp[end] = {*begin, *record.last_message_time};
  core::log("time stamp", record.tab, begin->text(), end.text());
  // Only the date lines are copied over; the other fields of the saved record stay as they are.
  chat_record_edit(record.tab, RecordPlace::keep, [&](ChatRecord& saved) { saved.time_stamp = record.time_stamp; });
}

void chat_load(const ChatRecord& record, Conversation& conversation) {
  core::log("Chat load begin");
  const std::span<const FullId> newest =
      std::span(record.messages).last(std::min(record.messages.size(), kLoadedEntries));
  for (const Entry& entry : known_entries(record.tab, newest)) chat_load_messages(entry, conversation);
  conversation.set_date_lines(record.time_stamp);
  conversation.set_last_message_stamp(record.last_message_stamp);
  core::log("Chat load end");
}

std::optional<FullId> chat_resume_position(const ChatRecord& record) {
  if (story::message_get_by_id(record.tab, record.track.node)) return record.track;
  const std::vector<Entry> entries = known_entries(record.tab, record.messages);
  if (entries.empty()) return {};
  return FullId{entries.back().node->id, entries.back().parts};
}

}  // namespace messenger
