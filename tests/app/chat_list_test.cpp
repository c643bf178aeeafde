/*
 * Checks the rows of the chat list and what a chat saves as it grows. ChatList writes a story with
 * a node for each kind of stop and asks for the state of a row at a given place in it, without
 * playing up to that place. LongChat goes the other way: it writes a save, launches the game on it
 * and reads back what opening the chat has changed. In both, the story and the save must be
 * written before the launch that reads them.
 */
#include "messenger/list/chat_list.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <numeric>

#include "core/trusted_time.h"
#include "fixture_story.h"
#include "messenger/list/chat_room.h"
#include "messenger/rooms/chat_save.h"
#include "messenger/rooms/delivery.h"
#include "runtime/clock.h"
#include "shell/ports.h"
#include "story/wait.h"

namespace app {
namespace {

using story::FullId;
using story::NodeType;

constexpr std::string_view kTab = "T_Michael";

class ChatList : public FixtureStory {
 protected:
  // The main path runs 1, 12, 2, 3, 4, 5, 6. Nodes 7 to 11 are not reached from it and are there
  // for row_at to stand on. The doubled backslashes in message 8 leave an escape for the JSON
  // reader, which turns it into a line break, so "---" ends up on a line of its own and splits the
  // message in two.
  ChatList() {
    add_tab(kTab,
            {message(1, "Michael", "Hello."), message(2, "Michael", "PHOTO:photo_bar"), message(3, "Player", "Sure"),
             node(4, NodeType::plot_blocker_stars, R"("stars_count": 2)"), message(5, "Michael", "Done"),
             node(6, NodeType::topic_start, R"("topic_start": {"tab_id": 1, "name": "x"})"),
             node(7, NodeType::plot_key_checker, R"("key_name": "met")"), message(8, "Michael", "One\\n---\\nTwo"),
             node(9, NodeType::plot_blocker_stars, R"("stars_count": 2)"),
             node(10, NodeType::plot_blocker_list_complete), message(11, "Michael", "The end", 0, "x"),
             node(12, NodeType::level_list_unlock, R"("list_number": 1)"), ending(13)},
            {link(1, 12), link(12, 2), link(2, 3), link(3, 4), link(4, 5), link(5, 6), link(7, 5), link(8, 9),
             link(9, 5), link(10, 5), link(11, 13)});
    launch();
  }

  // The row of a chat that stands at `track`, with its last saved entry at `shown`.
  static messenger::ChatRoom row_at(FullId track, FullId shown) {
    // The row is built in memory and its status derived from the record alone, so a case neither
    // needs nor leaves a saved chat.
    messenger::ChatRoom row{.record = {.tab = std::string(kTab), .track = track, .messages = {shown}}};
    messenger::chat_room_update_status(row);
    return row;
  }
};

TEST_F(ChatList, ARowIsOnlineWhileItsChatCanGoOnAndPreviewsWhatItShows) {
  struct Case {
    FullId track;
    FullId shown;
    bool is_online;
    bool has_badge;
    std::string_view text;
  };
  // Track is where the story stands and shown is the last entry on screen. They differ at a gate:
  // at node 4, which asks for two stars, the row is offline and still previews "Sure" from node 3.
  // The preview also drops the full stop of "Hello." and puts "Photo" for a picture.
  const Case cases[] = {
      {{1}, {1}, true, true, "Hello"},
      {{2}, {2}, true, true, "Photo"},
      {FullId::pending(3), {2}, true, false, "Waiting for your reply"},
      {{4}, {3}, false, false, "Sure"},
      {{6}, {5}, false, false, "Done"},
      {{7}, {5}, false, false, "Done"},
      // A part is left to show before the gate; the preview is the part shown.
      {{8, 1}, {8, 1}, true, true, "One"},
      {{10}, {5}, false, false, "Done"},
      {{13}, {11}, false, false, "The end"},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.track.text());
    const messenger::ChatRoom row = row_at(expected.track, expected.shown);
    EXPECT_EQ(row.is_online, expected.is_online);
    EXPECT_EQ(row.is_one_new_message, expected.has_badge);
    EXPECT_EQ(row.text, expected.text);
  }
}

// A character's message is shown when the chat opens; the player's answer is offered then.
TEST_F(ChatList, ADeliveryMarksWhatIsNewAndAPlayersNodeWaitsForTheReply) {
  messenger::chat_room_add(std::string(kTab), {1}, messenger::Announce::silently);
  messenger::chat_room_add(std::string(kTab), {8, 1}, messenger::Announce::silently);
  messenger::ChatRecord record = messenger::chat_records_load().front();
  EXPECT_EQ(record.messages, (std::vector<FullId>{{1}, {8, 1}}));
  EXPECT_EQ(record.track, (FullId{8, 1}));
  // The stamp is the node that was last before the newest delivery: 1 once message 8 has come, and
  // 8 once the player's node 3 has.
  EXPECT_EQ(record.last_message_stamp, 1);

  messenger::chat_room_add(std::string(kTab), {3});
  record = messenger::chat_records_load().front();
  // The player's node adds no entry. It only moves the track to a pending 3, which the row shows
  // as waiting for a reply, online but with no badge.
  EXPECT_EQ(record.messages.size(), 2U);
  EXPECT_EQ(record.track, FullId::pending(3));
  EXPECT_EQ(record.last_message_stamp, 8);
  const messenger::ChatRoom* row = messenger::chat_room_find_by_name(kTab);
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->is_online);
  EXPECT_FALSE(row->is_one_new_message);
  EXPECT_EQ(row->text, "Waiting for your reply");
}

TEST_F(ChatList, ALongWaitTakesEveryChatOfflineUntilItIsDue) {
  for (const double seconds : {5.0, 60.0}) {
    // The pending message belongs to T_Wife, yet the row checked is T_Michael's, because one timer
    // holds up the whole story. A wait no longer than kLongestSilentWait leaves the row online.
    story::message_timer_set(story::MessageTimer{
        .seconds = seconds, .due = core::time_correct_get().plus_seconds(seconds), .pending_message = {"T_Wife", 1}});
    EXPECT_EQ(row_at({1}, {1}).is_online, seconds <= story::kLongestSilentWait) << seconds;
  }
  // With the timer cleared the same row is online again, so nothing of the wait was kept in the
  // chat.
  story::message_timer_set(std::nullopt);
  EXPECT_TRUE(row_at({1}, {1}).is_online);
}

// Forty messages, of which the chat was left at the last but two.
class LongChat : public FixtureStory {
 protected:
  static constexpr int kMessages = 42;
  static constexpr int kShown = 40;

  LongChat() {
    std::vector<std::string> nodes;
    for (int id = 1; id <= kMessages; ++id) nodes.push_back(message(id, "Wife", fmt::format("Line {}", id)));
    add_tab("T_Wife", nodes, chain(1, kMessages));
    // The story starts in T_Michael, so that tab has to exist and reach an ending even though the
    // test never opens it.
    add_tab("T_Michael", {message(1, "Michael", "Hello"), ending(2)}, chain(1, 2));
  }

  void open_after(double hours) {
    // The save lists messages 1 to 40 as shown and stands at 40, which leaves 41 and 42 to arrive
    // after the chat opens.
    std::vector<int> shown(kShown);
    std::iota(shown.begin(), shown.end(), 1);
    // Times are saved in days, so 30 hours put the last message 1.25 days before now.
    const double last_time = runtime::local_now().plus_seconds(-hours * 3600).days;
    write_save(
        core::kMainSaveFile,
        fmt::format(R"({{"plot": [{{"tab": "T_Wife", "track": {}, "last_message_time": {}, "messages": [{}]}}]}})",
                    kShown, last_time, fmt::join(shown, ",")));
    launch();
    shell::ports().open_chat("T_Wife");
    game->wait(kSlideFrames);
  }
  static messenger::ChatRecord record() { return messenger::chat_records_load().front(); }
};

TEST_F(LongChat, OpensWithItsNewestThirtyEntriesAndDatesThemAfterADaysSilence) {
  // Each round writes the main save anew before it launches, so the second does not build on the
  // first. The two silences lie on either side of a day.
  for (const double hours : {20, 30}) {
    SCOPED_TRACE(hours);
    open_after(hours);
    ASSERT_TRUE(game->wait_text("Line 41"));
    const messenger::ChatRecord saved = record();
    ASSERT_EQ(saved.messages.size(), 31U);
    EXPECT_EQ(saved.messages.front(), FullId{kShown - 29});
    if (hours < 24) {
      EXPECT_TRUE(saved.time_stamp.empty());
      continue;
    }
    // Above the first message that no line dates yet, with the date of the last one.
    ASSERT_EQ(saved.time_stamp.size(), 1U);
    // The entry is keyed by the last message it dates, 40, and begins at 1, although message 1 is
    // no longer among the saved entries.
    const auto& [end, line] = *saved.time_stamp.begin();
    EXPECT_EQ(end, FullId{kShown});
    EXPECT_EQ(line.begin, FullId{1});
  }
}

}  // namespace
}  // namespace app
