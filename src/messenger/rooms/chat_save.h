#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/datetime.h"
#include "story/full_id.h"

// The "plot" section of the main save: one record for each chat, in the order of the chat list.
namespace messenger {

// A date, drawn above the bubble `begin`.
struct DateLine {
  story::FullId begin;
  runtime::Datetime date;
};

// By the last message that each line covers.
using DateLines = std::map<story::FullId, DateLine>;
using SendTimes = std::map<story::FullId, runtime::Datetime>;

struct ChatRecord {
  std::string tab;
  // The last part shown or node passed; or, pending, the node to play next.
  story::FullId track;
  std::optional<runtime::Datetime> last_message_time;
  // One entry for each node shown, oldest first. An entry with a part stands for the node up to that part.
  std::vector<story::FullId> messages;
  // When the player sent each of their messages; nothing until the chat is first saved from the screen.
  std::optional<SendTimes> chat_messages_time;

  DateLines time_stamp;
  // The node after which the new-messages line is drawn.
  std::optional<int> last_message_stamp;
};

std::vector<ChatRecord> chat_records_load();
// The chat has been delivered or saved at least once.
bool chat_room_is_exist(std::string_view tab_name);

enum class RecordPlace {
  keep,  // a new record goes last
  top,
};

// Changes one record, which is made if it is missing, and writes the save.
void chat_record_edit(const std::string& tab_name, RecordPlace place, const std::function<void(ChatRecord&)>& change);

}  // namespace messenger
