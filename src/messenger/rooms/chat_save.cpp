/*
 * Turns the chats of the main save from JSON into records and back. Reading drops what it cannot
 * use and goes on, so one bad entry does not cost the whole chat. An edit reads one record, lets
 * the caller change it and writes it over the JSON it came from; the array's order is the order of
 * the list, so moving a record there moves its row.
 */
#include "messenger/rooms/chat_save.h"

#include <algorithm>

#include "core/json_files.h"
#include "runtime/clock.h"
#include "runtime/json.h"

namespace messenger {

using namespace runtime;
using story::FullId;

namespace {

constexpr const char* kSection = "plot";

std::string tab_of(const Json& record) { return json_string(json_member(record, "tab")).value_or(""); }

SendTimes read_send_times(const Json& saved) {
  SendTimes times;
  for (const auto& [key, value] : saved.items()) {
    const std::optional<FullId> id = FullId::from_text(key);
    const std::optional<double> days = json_number(value);
    if (id && days) times[*id] = {*days};
  }
  return times;
}

DateLines read_date_lines(const Json& saved) {
  DateLines lines;
  if (!saved.is_object()) return lines;
  for (const auto& [key, value] : saved.items()) {
    // Each line is stored under its last message as a pair: the first message and the date in
    // days.
    if (!value.is_array() || value.size() != 2) continue;
    const std::optional<FullId> end = FullId::from_text(key);
    const std::optional<FullId> begin = FullId::from_text(json_string(value[0]).value_or(""));
    const std::optional<double> days = json_number(value[1]);
    if (end && begin && days) lines[*end] = {*begin, {*days}};
  }
  return lines;
}

// Whatever is missing or of the wrong type reads as none.
ChatRecord read_record(const Json& saved) {
  ChatRecord record{.tab = tab_of(saved),
                    .track = FullId::from_number(json_number(json_member(saved, "track")).value_or(0)),
                    .time_stamp = read_date_lines(json_member(saved, "time_stamp")),
                    .last_message_stamp = json_int(json_member(saved, "last_message_stamp"))};
  if (const auto days = json_number(json_member(saved, "last_message_time"))) record.last_message_time = {*days};
  for (const Json& entry : json_member(saved, "messages")) {
    if (const auto number = json_number(entry)) record.messages.push_back(FullId::from_number(*number));
  }
  // An empty object still sets the map, which keeps a chat with no sent messages apart from one
  // with no times saved.
  if (const Json& times = json_member(saved, "chat_messages_time"); times.is_object()) {
    record.chat_messages_time = read_send_times(times);
  }
  return record;
}

// Writes into the existing object, so members that ChatRecord does not know are kept.
void write_record(const ChatRecord& record, Json& saved) {
  saved["tab"] = record.tab;
  saved["track"] = record.track.number();
  Json& messages = saved["messages"] = Json::array();
  for (const FullId& id : record.messages) messages.push_back(id.number());

  if (record.last_message_time) saved["last_message_time"] = record.last_message_time->days;
  if (record.last_message_stamp) saved["last_message_stamp"] = *record.last_message_stamp;
  if (record.chat_messages_time) {
    Json& times = saved["chat_messages_time"] = Json::object();
    // Ids are text here because JSON keys must be strings; track and messages hold them as
    // numbers.
    for (const auto& [id, time] : *record.chat_messages_time) times[id.text()] = time.days;
  }
  if (!record.time_stamp.empty()) {
    Json& lines = saved["time_stamp"] = Json::object();
    for (const auto& [end, line] : record.time_stamp)
      lines[end.text()] = Json::array({line.begin.text(), line.date.days});
  }
}

}  // namespace

std::vector<ChatRecord> chat_records_load() {
  std::vector<ChatRecord> records;
  for (const Json& saved : core::file_get_json(core::kMainSaveFile, {kSection})) {
    // A record without a tab cannot be matched to a chat; it is skipped here but stays in the
    // file.
    if (!tab_of(saved).empty()) records.push_back(read_record(saved));
  }
  return records;
}

bool chat_room_is_exist(std::string_view tab_name) {
  const Json plot = core::file_get_json(core::kMainSaveFile, {kSection});
  return std::any_of(plot.begin(), plot.end(), [&](const Json& record) { return tab_of(record) == tab_name; });
}

void chat_record_edit(const std::string& tab_name, RecordPlace place, const std::function<void(ChatRecord&)>& change) {
  core::file_edit(core::kMainSaveFile, [&](Json& save) {
    // get_ref throws on any other type, so a missing or wrong section becomes an empty array
    // first.
    if (!save[kSection].is_array()) save[kSection] = Json::array();
    auto& plot = save[kSection].get_ref<Json::array_t&>();
    auto saved = std::ranges::find(plot, tab_name, tab_of);
    // insert may move the array's storage, so the iterator has to be taken from its result.
    if (saved == plot.end())
      saved = plot.insert(saved, Json{{"tab", tab_name}, {"last_message_time", local_now().days}});

    ChatRecord record = read_record(*saved);
    change(record);
    write_record(record, *saved);
    // With C changed, A B C D becomes C A B D. This comes last, because saved may then point at
    // another record.
    if (place == RecordPlace::top) std::rotate(plot.begin(), saved, saved + 1);
  });
}

}  // namespace messenger
