/*
 * Plays small made-up plots through the real chats and checks the story's state, the saved records
 * and the screen. A test describes its tabs with add_tab before launch, because the plot is read
 * when the game starts. It then drives the story by opening chats, tapping answers, skipping time
 * and setting the collected stars, and waits for the result before it looks. Gates, timers and
 * pending chats are shared by all chats, while a record belongs to one tab, and many tests check
 * that one chat's progress does not disturb another's.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "core/palette.h"
#include "fixture_story.h"
#include "messenger/chat/bubble.h"
#include "messenger/chat/chat_view.h"
#include "messenger/list/chat_room.h"
#include "messenger/rooms/chat_save.h"
#include "messenger/rooms/delivery.h"
#include "messenger/viewer/photo_viewer.h"
#include "runtime/diagnostics.h"
#include "runtime/input.h"
#include "runtime/world.h"
#include "shell/credits.h"
#include "shell/menu.h"
#include "shell/ports.h"
#include "story/gates.h"
#include "story/pending_chat.h"
#include "story/plot_keys.h"
#include "story/reputation.h"
#include "story/wait.h"

namespace app {
namespace {

using namespace runtime;
using story::FullId;
using story::NodeType;

constexpr std::string_view kStart = "T_Michael";

class Story : public FixtureStory {
 protected:
  // Waits out the slide, so that later taps and measurements meet a screen at rest.
  void open(std::string_view tab) {
    shell::ports().open_chat(std::string(tab));
    game->wait(kSlideFrames);
  }
  void leave() {
    game->key(Key::backspace);
    game->wait(kSlideFrames);
  }
  // Taps the locked answer and waits for the question that offers to unlock it.
  void ask_to_unlock(std::string_view answer) {
    // A failed ASSERT ends only this helper, so a test that calls it must check HasFatalFailure
    // before it goes on.
    ASSERT_TRUE(game->wait_text("Trust required"));
    ASSERT_TRUE(game->tap_text(answer));
    ASSERT_TRUE(game->wait_text("Unlock", 60));
    game->wait(kSlideFrames);
  }
  // An answer that wants Michael's reputation above 2.
  static std::string locked(int id, std::string_view text) {
    std::string answer = message(id, "Player", text);
    // Takes off the closing brace of the message's JSON, so that the lock's fields can be added
    // before it is closed again.
    answer.pop_back();
    return answer + R"(, "is_locked_by_reputation": 1, "reputation_locker_actor_name": "Michael",
                       "reputation_locker_value": 2})";
  }
  // Reads the saved rooms afresh at each call. A tab that has no record gives an empty one, so
  // call back() on its messages only when the chat is known to be saved.
  static messenger::ChatRecord record_of(std::string_view tab) {
    for (messenger::ChatRecord& record : messenger::chat_records_load()) {
      if (record.tab == tab) return record;
    }
    return {};
  }
};

TEST_F(Story, AMessageChangesReputationOnceHoweverOftenItsChatIsReopened) {
  // The fourth argument of message() changes the sender's reputation, and the fifth names the
  // message for a topic start. Node 2 thus leads to tab 2, the second one added, at its message
  // "w".
  add_tab(
      kStart,
      {message(1, "Michael", "Hello"), node(2, NodeType::topic_start, R"("topic_start": {"tab_id": 2, "name": "w"})"),
       message(3, "Michael", "One\\n---\\nTwo\\n---\\nThree", 1), message(4, "Player", "Fine")},
      {link(1, 3), link(3, 4), link(4, 2)});
  add_tab(
      "T_Wife",
      {message(1, "Wife", "Where\\n---\\nare\\n---\\nyou", -1, "w"), pause(2), message(3, "Wife", "Later"), ending(4)},
      chain(1, 4));
  launch();
  // Taken after the launch and before a chat is opened, so that the checks below measure the
  // change alone: 1 up for Michael, 1 down for Wife.
  const double michael = story::reputation_get("Michael");
  const double wife = story::reputation_get("Wife");

  // Left inside the node, and on it once it is shown whole.
  open(kStart);
  // Leaving at "Two" breaks off inside node 3, and leaving at "Three" comes when all its parts are
  // shown. Neither return may add the point a second time.
  for (const std::string_view text : {"Two", "Three"}) {
    ASSERT_TRUE(game->wait_text(text));
    leave();
    open(kStart);
  }
  ASSERT_TRUE(game->wait_text("Fine"));
  EXPECT_EQ(story::reputation_get("Michael"), michael + 1);

  // The delivered part changes it; the parts after it, typed when the chat is opened, do not again.
  ASSERT_TRUE(game->tap_text("Fine"));
  ASSERT_TRUE(game->wait_until([] { return messenger::chat_room_is_exist("T_Wife"); }));
  leave();
  EXPECT_EQ(story::reputation_get("Wife"), wife - 1);
  open("T_Wife");
  ASSERT_TRUE(game->wait_text("are"));
  leave();
  open("T_Wife");
  ASSERT_TRUE(game->wait_text("you"));
  leave();
  open("T_Wife");
  game->wait(kSlideFrames);
  EXPECT_EQ(story::reputation_get("Wife"), wife - 1);
  EXPECT_EQ(story::reputation_get("Michael"), michael + 1);
}

TEST_F(Story, ASecondWaitOrGateInAChainKeepsItsRecord) {
  // The links and not the ids give the order: 1, 7, 2, 3, 4, 5, 6, 8. Node 7 unlocks the group
  // before the gates are reached, since they count its stars.
  add_tab(kStart,
          {message(1, "Michael", "Hello"), node(2, NodeType::time_delay, R"("time_delay_value": 20)"),
           node(3, NodeType::time_delay, R"("time_delay_value": 30)"),
           node(4, NodeType::plot_blocker_stars, R"("stars_count": 3)"),
           node(5, NodeType::plot_blocker_stars, R"("stars_count": 4)"), message(6, "Michael", "At last"),
           node(7, NodeType::level_list_unlock, R"("list_number": 1)"), ending(8)},
          {link(1, 7), link(7, 2), link(2, 3), link(3, 4), link(4, 5), link(5, 6), link(6, 8)});
  launch();
  // Gives the id of the node whose wait is running, or -1 when there is no timer.
  const auto waiting_at = [] {
    const std::optional<story::MessageTimer>& timer = story::message_timer();
    return timer ? timer->pending_message.id : -1;
  };
  open(kStart);
  ASSERT_TRUE(game->wait_until([&] { return waiting_at() == 2; }));
  // Once the group that the gates count for is unlocked.
  story::plot_blocker_collected_stars_set(3);
  // One second more than each wait: 21 passes the 20 of node 2, and 31 the 30 of node 3. The
  // second skip must come after node 3 has set its own timer, or it would pass unused.
  game->skip(21);
  ASSERT_TRUE(game->wait_until([&] { return waiting_at() == 3; }));
  game->skip(31);

  // The first gate opens at once with the stars there are; the second waits for its own.
  ASSERT_TRUE(game->wait_until([] { return story::gates().pending_plot_blocker_stars.has_value(); }));
  EXPECT_FALSE(story::message_timer());
  EXPECT_EQ(story::gates().pending_plot_blocker_stars->id, 5);
  EXPECT_EQ(story::gates().collected_stars_goal, 4);
  // The first gate has spent its stars, 3 - 3 = 0, so the second counts its 4 from nothing.
  EXPECT_EQ(story::gates().collected_stars, 0);
  story::plot_blocker_collected_stars_set(4);
  EXPECT_TRUE(game->wait_text("At last"));
  EXPECT_FALSE(story::gates().pending_plot_blocker_stars);
}

TEST_F(Story, AGateOfAClosedChatLeavesTheOpenChatToItsOwnPace) {
  add_tab(kStart,
          {message(1, "Michael", "Hello"), node(2, NodeType::delay, R"("delay_value": 3)"),
           message(3, "Michael", "Soon"), pause(4), message(5, "Michael", "Later on"), ending(6)},
          chain(1, 6));
  add_tab("T_Wife",
          {message(1, "Wife", "Hi"), node(2, NodeType::plot_blocker_stars, R"("stars_count": 2)"),
           node(3, NodeType::delay, R"("delay_value": 9)"), message(4, "Wife", "Later")},
          chain(1, 4));
  launch();
  // T_Wife is put at its gate by hand: the room is added, then the goal and the pending gate are
  // set. Its chat is never opened on the way, so it is closed when the gate opens.
  messenger::chat_room_add("T_Wife", {1});
  story::plot_blocker_collected_stars_goal_set(2);
  story::plot_blocker_stars_set(story::NodeAddress{"T_Wife", 2});

  open(kStart);
  story::plot_blocker_collected_stars_set(2);
  // 260 frames leave room for this chat's own delay of 3 seconds, 180 frames at 60 a second, but
  // not for the 9 seconds, 540 frames, that follow the gate in T_Wife.
  EXPECT_TRUE(game->wait_text("Soon", 260));
  EXPECT_FALSE(story::gates().pending_plot_blocker_stars);
  // The closed chat stays on its gate node: the delay behind it begins to run when the chat is
  // opened.
  EXPECT_EQ(record_of("T_Wife").track, (FullId{2}));

  leave();
  open("T_Wife");
  // The 9 seconds are 540 frames. 400 frames must be too few, and the 200 after them bring the
  // total to 600, which is enough.
  EXPECT_FALSE(game->wait_text("Later", 400));
  EXPECT_TRUE(game->wait_text("Later", 200));
}

TEST_F(Story, AnUnlockedAnswerStaysUnlockedInItsOwnChatOnly) {
  // The locked answer has id 2 in both chats, so an unlock remembered by the node's id alone would
  // open both.
  add_tab(kStart, {message(1, "Michael", "Hello"), locked(2, "Tell me"), message(3, "Player", "Not now"), ending(4)},
          {link(1, 2), link(1, 3), link(2, 4), link(3, 4)});
  add_tab("T_Wife", {message(1, "Wife", "Hi"), locked(2, "Tell me too"), message(3, "Player", "Not now")},
          {link(1, 2), link(1, 3)});
  launch();
  messenger::chat_room_add("T_Wife", {1}, messenger::Announce::silently);
  // 3 is above the 2 that the lock asks for, so the unlock is offered, but the answer stays locked
  // until the player accepts.
  story::reputation_set("Michael", 3);

  open(kStart);
  ask_to_unlock("Tell me");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(game->tap_text("Unlock"));
  EXPECT_TRUE(game->wait_until([&] { return !game->has_text("Trust required"); }));
  leave();

  open("T_Wife");
  EXPECT_TRUE(game->wait_text("Trust required"));
  leave();
  open(kStart);
  game->wait(kSlideFrames);
  EXPECT_FALSE(game->has_text("Trust required"));
  ASSERT_TRUE(game->tap_text("Tell me"));
  // Two messages are "Hello" and the chosen answer, so the tap has really sent it.
  EXPECT_TRUE(game->wait_until([] { return record_of(kStart).messages.size() == 2; }));
}

TEST_F(Story, APictureUnderTheHeaderLeavesTheHeaderItsTaps) {
  std::vector<std::string> nodes{message(1, "Michael", "Hello"), message(2, "Michael", "PHOTO:photo_bar")};
  // Eight more lines scroll the list until the picture lies partly under the header.
  for (int id = 3; id <= 10; ++id) nodes.push_back(message(id, "Michael", fmt::format("Line {}", id)));
  for (std::string held : {pause(11), message(12, "Michael", "Later"), ending(13)}) nodes.push_back(std::move(held));
  add_tab(kStart, nodes, chain(1, 13));
  launch();
  open(kStart);
  ASSERT_TRUE(game->wait_text("Line 10"));
  game->wait(kSlideFrames);
  // Both taps have the same x and differ in height: at 60 the header lies over the picture and
  // must take the tap, at 150 the picture is in the clear and must open.
  game->tap({260, 60});
  game->wait(kSlideFrames);
  EXPECT_FALSE(messenger::is_ui_photo_showed());
  game->tap({260, 150});
  EXPECT_TRUE(game->wait_until(messenger::is_ui_photo_showed, kSlideFrames));
}

TEST_F(Story, ANewMessagesLineInsideASendersGroupLeavesTheAvatarByTheLastBubble) {
  // Node 8 stands between "Second" and the gate, because a group has to be unlocked for the gate
  // to count its stars.
  add_tab(kStart,
          {message(1, "Michael", "Hello"), message(2, "Michael", "Second"),
           node(3, NodeType::plot_blocker_stars, R"("stars_count": 2)"), message(4, "Michael", "Third"), pause(5),
           message(6, "Michael", "Later"), ending(7), node(8, NodeType::level_list_unlock, R"("list_number": 1)")},
          {link(1, 2), link(2, 8), link(8, 3), link(3, 4), link(4, 5), link(5, 6), link(6, 7)});
  launch();
  open(kStart);
  ASSERT_TRUE(game->wait_until([] { return story::gates().pending_plot_blocker_stars.has_value(); }));
  leave();
  story::plot_blocker_collected_stars_set(2);
  // The gate opens while the chat is closed, so "Third" is delivered as the third saved message
  // and counts as new at the next opening.
  ASSERT_TRUE(game->wait_until([] { return record_of(kStart).messages.size() == 3; }));

  open(kStart);
  ASSERT_TRUE(game->wait_text("New messages"));
  game->wait(kSlideFrames);
  const Rect last = game->find_text("Third")->box;
  const Rect second = game->find_text("Second")->box;
  constexpr double kAvatarX = 57;
  // White is the bare background at the avatar's column. Something must be drawn beside "Third"
  // and nothing beside "Second", although the new-messages line stands between the two.
  EXPECT_NE(game->pixel({kAvatarX, last.centre().y}), kWhite);
  EXPECT_EQ(game->pixel({kAvatarX, second.centre().y}), kWhite);
}

// After the new-messages line, whether the same character goes on (false) or another begins (true).
class TypedAfterTheLine : public Story, public testing::WithParamInterface<bool> {};

// Measures the typing bubble by its pixels, then compares its middle with that of the text that
// takes its place. A jump between the two would show as a difference in height.
TEST_P(TypedAfterTheLine, AMessageIsTypedWhereItLands) {
  const std::string_view kText = "After the break";
  const bool is_new_sender = GetParam();
  const std::string before = is_new_sender ? message(2, "Player", "Hi") : message(2, "Michael", "Second");
  // No link leads to message 5: the topic start in node 4 finds it by tab 1 and the name "t". Node
  // 6 unlocks a group ahead of the gate in node 3.
  add_tab(kStart,
          {message(1, "Michael", "Hello"), before, node(3, NodeType::plot_blocker_stars, R"("stars_count": 2)"),
           node(4, NodeType::topic_start, R"("topic_start": {"tab_id": 1, "name": "t"})"),
           message(5, "Michael", kText, 0, "t"), node(6, NodeType::level_list_unlock, R"("list_number": 1)"), pause(7),
           message(8, "Michael", "Later"), ending(9)},
          {link(1, 2), link(2, 6), link(6, 3), link(3, 4), link(5, 7), link(7, 8), link(8, 9)});
  launch();
  open(kStart);
  // The player's message is an answer and waits for a tap, while Michael's comes by itself.
  if (is_new_sender) {
    ASSERT_TRUE(game->wait_text("Hi"));
    game->wait(kSlideFrames);
    ASSERT_TRUE(game->tap_text("Hi"));
  }
  ASSERT_TRUE(game->wait_until([] { return story::gates().pending_plot_blocker_stars.has_value(); }));
  game->wait(kSlideFrames);
  story::plot_blocker_collected_stars_set(2);
  ASSERT_TRUE(game->wait_text("New messages"));

  const auto is_typing = [] {
    const auto* chat = find<messenger::o_chat_message_list>();
    // The list is not ready for a message while one is being typed. Without an open chat there is
    // no list, and the answer is false.
    return chat && !chat->is_ready_for_message();
  };
  ASSERT_TRUE(game->wait_until(is_typing));
  // Once the typing bubble is fully shown, a column of it clear of its dots and its round ends. Character bubbles begin
  // 24 to the left of their text.
  game->wait(kSlideFrames);
  // If the text of "Hello" began at x 100, its bubble would begin at 76 and the column would lie
  // at 91.
  const double column = game->find_text("Hello")->box.x - 24 + 15;
  const double line = game->find_text("New messages")->box.bottom();
  const Color bubble = core::color_chat_msg_bg_bot.current();
  std::vector<double> rows;
  // Looks only below the new-messages line, so the older bubbles above it, which may have the same
  // colour, are not counted.
  for (double y = line; y < line + 200; ++y) {
    if (game->pixel({column, y}) == bubble) rows.push_back(y);
  }
  ASSERT_FALSE(rows.empty());
  // The first and the last row of the bubble give its middle: rows 300 and 350 would give 325.
  const double typed_middle = (rows.front() + rows.back()) / 2;

  // Where it first shows, before the list has moved.
  ASSERT_TRUE(game->wait_text(kText));
  EXPECT_NEAR(game->find_text(kText)->box.centre().y, typed_middle, 4);
}

INSTANTIATE_TEST_SUITE_P(Story, TypedAfterTheLine, testing::Bool());

TEST_F(Story, NodesThatActAtOnceRunAsOneChainToTheEnd) {
  // A checker leaves by socket 2 when its condition holds and by socket 1 when it does not.
  constexpr int kTrue = 2;
  const auto branch = [](int from, int to, int socket) {
    return fmt::format(R"({{"begin_node_id": {}, "end_node_id": {}, "begin_socket_id": {}}})", from, to, socket);
  };
  // The key is set, so 3 leads to 4, which sets the reputation to 2. That is more than 1, so 5
  // leads to 6, but not more than 2, so 6 leaves by socket 1 to 7 and on to message 8. A wrong
  // decision at any checker ends in "Wrong turn".
  add_tab(
      kStart,
      {message(1, "Michael", "Hello"), node(2, NodeType::plot_key_setter, R"("key_name": "met", "is_true": 1)"),
       node(3, NodeType::plot_key_checker, R"("key_name": "met")"),
       node(4, NodeType::reputation_setter, R"("actor_name": "Michael", "relationship_value": 2)"),
       node(5, NodeType::reputation_checker, R"("actor_name": "Michael", "relationship_value": 1, "is_more_than": 1)"),
       node(6, NodeType::reputation_checker, R"("actor_name": "Michael", "relationship_value": 2, "is_more_than": 1)"),
       node(7, NodeType::level_list_unlock, R"("list_number": 1)"), message(8, "Michael", "All as planned"),
       node(9, NodeType::end_game), message(10, "Michael", "Wrong turn")},
      {link(1, 2), link(2, 3), branch(3, 10, 1), branch(3, 4, kTrue), link(4, 5), branch(5, 6, kTrue), branch(5, 10, 1),
       branch(6, 10, kTrue), branch(6, 7, 1), link(7, 8), link(8, 9), link(10, 9)});
  launch();
  const int groups = shell::ports().number_of_unlocked_groups();
  open(kStart);
  ASSERT_TRUE(game->wait_text("All as planned"));
  EXPECT_FALSE(game->has_text("Wrong turn"));
  EXPECT_TRUE(story::plot_key_get("met"));
  EXPECT_EQ(story::reputation_get("Michael"), 2);
  // Unlocking group 1 must not lower the count when the game starts with more groups unlocked,
  // hence the larger of the two.
  EXPECT_EQ(shell::ports().number_of_unlocked_groups(), std::max(groups, 1));

  ASSERT_TRUE(game->wait_until([] { return exists<shell::o_ui_credits>(); }));
  game->wait(kSlideFrames);
  // Counted after a further wait, so that credits opened a second time would be seen.
  EXPECT_EQ(count<shell::o_ui_credits>(), 1);
  EXPECT_EQ(record_of(kStart).track, (FullId{9}));
  EXPECT_THAT(read_save(core::kStatisticFile), testing::HasSubstr(R"("is_end_game":true)"));
}

TEST_F(Story, AnUnlockOfferedBeforeADeliveryUnlocksNothing) {
  add_tab(kStart, {message(1, "Michael", "Hello"), locked(2, "Tell me"), message(3, "Player", "Not now"), ending(4)},
          {link(1, 2), link(1, 3), link(2, 4), link(3, 4)});
  add_tab("T_Wife", {message(1, "Wife", "Hi")}, {});
  launch();
  story::reputation_set("Michael", 3);
  open(kStart);
  ask_to_unlock("Tell me");
  if (HasFatalFailure()) return;

  // The delivery takes the answers away while the question is open.
  messenger::chat_room_add("T_Wife", {1});
  // The question is still on the screen and can be tapped, but the answer it was asked for is
  // gone. Reopening the chat must therefore show the lock again.
  ASSERT_TRUE(game->tap_text("Unlock"));
  game->wait(kSlideFrames);
  leave();
  open(kStart);
  EXPECT_TRUE(game->wait_text("Trust required"));
}

TEST_F(Story, ABrokenPlotFileStopsTheGameBeforeAnythingIsSaved) {
  add_tab(kStart, {message(1, "Michael", "Hello")}, {});
  // The node has an id and nothing else, which is too little for the plot to load.
  write_data("plot/T_Michael.dialog", R"({"nodes": [{"id": 1}]})");
  // The save folder has to be empty beforehand, or the last check could not tell an old file from
  // one that the failed start wrote.
  std::filesystem::remove(std::filesystem::path(save_folder.path()) / core::kMainSaveFile);
  try {
    launch();
    // Reached only when launch() did not throw. It records a failure and throws nothing itself, so
    // the handler below does not hide it.
    ADD_FAILURE() << "the game started";
  } catch (const Error& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("plot/T_Michael.dialog"));
  }
  EXPECT_TRUE(std::filesystem::is_empty(save_folder.path()));
}

TEST_F(Story, AJumpFromAClosedChatIntoTheOpenOneKeepsEachChatsPosition) {
  // The wait of 3000 seconds holds the open chat at node 3 for the whole test, so "Jumped here"
  // can only come through the topic start in T_Wife.
  add_tab(kStart,
          {message(1, "Michael", "Hello"), message(2, "Michael", "Jumped here", 0, "j"),
           node(3, NodeType::time_delay, R"("time_delay_value": 3000)"), ending(4)},
          {link(1, 3), link(3, 4)});
  add_tab("T_Wife",
          {message(1, "Wife", "Hi"), node(2, NodeType::plot_blocker_stars, R"("stars_count": 2)"),
           node(3, NodeType::topic_start, R"("topic_start": {"tab_id": 1, "name": "j"})")},
          chain(1, 3));
  launch();
  messenger::chat_room_add("T_Wife", {1}, messenger::Announce::silently);
  story::plot_blocker_collected_stars_goal_set(2);
  story::plot_blocker_stars_set(story::NodeAddress{"T_Wife", 2});

  open(kStart);
  story::plot_blocker_collected_stars_set(2);
  ASSERT_TRUE(game->wait_text("Jumped here"));
  EXPECT_TRUE(game->has_text("New messages"));
  // Each record follows its own chat: T_Wife ends on its topic start, node 3, and the open chat
  // moves to node 2, where the jump landed.
  EXPECT_EQ(record_of("T_Wife").track, (FullId{3}));
  game->wait(kSlideFrames);
  EXPECT_EQ(record_of(kStart).track, (FullId{2}));
}

TEST_F(Story, APendingChatSurvivesOtherDeliveriesAndTheStartChatStays) {
  add_tab(kStart, {message(1, "Michael", "Hello"), ending(2)}, chain(1, 2));
  for (const std::string_view tab : {"T_Wife", "T_Alison", "T_Unknown"}) {
    add_tab(tab, {message(1, "Wife", "Hi from " + std::string(tab))}, {});
  }
  launch();
  story::chat_set_pending_chat("T_Wife", {1, 0});
  // One chat at a time can be pending. Setting the second delivers the first at once, so T_Wife
  // gets its room while T_Alison waits.
  story::chat_set_pending_chat("T_Alison", {1, 0});
  EXPECT_TRUE(messenger::chat_room_is_exist("T_Wife"));

  // As a new contact does, before the start chat has been saved once.
  messenger::chat_room_add("T_Unknown", {1, 0});
  ASSERT_TRUE(story::new_pending_chat());
  EXPECT_EQ(story::new_pending_chat()->tab_name, "T_Alison");
  const auto rows = messenger::chat_rooms_load();
  // Adding a contact saves the rooms, and the start chat must be among them although it has not
  // been opened.
  EXPECT_TRUE(std::ranges::any_of(rows, [](const auto& row) { return row.record.tab == kStart; }));

  relaunch(boot_game);
  game->wait(10);
  // The pending chat comes back from the save after the relaunch, then arrives and clears its
  // place.
  ASSERT_TRUE(story::new_pending_chat());
  EXPECT_TRUE(game->wait_until([] { return messenger::chat_room_is_exist("T_Alison"); }));
  EXPECT_FALSE(story::new_pending_chat());
}

TEST_F(Story, APauseInsideAMessageIsNeitherCountedNorShownAsABubble) {
  // Message 2 has three parts: "Wait", a pause written as EMPTY:1, and "There".
  add_tab(kStart,
          {message(1, "Michael", "Hello"), message(2, "Michael", "Wait\\n---\\nEMPTY:1\\n---\\nThere"), pause(3),
           message(4, "Michael", "Later"), ending(5)},
          chain(1, 5));
  launch();
  // Killed while the pause plays.
  open(kStart);
  ASSERT_TRUE(game->wait_text("Wait"));
  game->wait(2);
  // A message that is broken off is saved with a part number, {2, 1}. Once it is whole, the record
  // holds the node alone, {2}.
  EXPECT_EQ(record_of(kStart).messages.back(), (FullId{2, 1}));
  relaunch(boot_game);
  game->wait(10);

  open(kStart);
  ASSERT_TRUE(game->wait_text("There"));
  game->wait(kSlideFrames);
  EXPECT_EQ(record_of(kStart).messages.back(), (FullId{2}));
  // Three bubbles are "Hello", "Wait" and "There". The pause has none, neither when it is played
  // nor when the chat is built again from its record.
  EXPECT_EQ(count<messenger::o_chat_message>(), 3);
  leave();
  open(kStart);
  EXPECT_EQ(count<messenger::o_chat_message>(), 3);
}

TEST_F(Story, AChatWhoseSavedNodeIsGoneGoesOnFromItsNewestNodeThatIsLeft) {
  add_tab(kStart,
          {message(1, "Michael", "Hello"), message(2, "Michael", "Still here"), message(3, "Michael", "On"), ending(4)},
          chain(1, 4));
  // The plot has no node 40. The newest saved message that it still has is 2, so the chat goes on
  // with node 3, "On".
  write_save(core::kMainSaveFile, R"({"plot": [{"tab": "T_Michael", "track": 40, "messages": [1, 2, 40]}]})");
  launch();
  open(kStart);
  EXPECT_TRUE(game->wait_text("On"));
  EXPECT_TRUE(game->has_text("Still here"));
}

TEST_F(Story, OnlyAWaitOverTenSecondsAsksForAPushAndAJumpFromTheLevelMapComesAtOnce) {
  add_tab(kStart,
          {message(1, "Michael", "Hello"), node(2, NodeType::time_delay, R"("time_delay_value": 10)"),
           message(3, "Michael", "Ten later"), node(4, NodeType::time_delay, R"("time_delay_value": 11)"),
           message(5, "Michael", "Eleven later"), message(6, "Michael", "Jumped here", 0, "j"), pause(7),
           message(8, "Michael", "Later"), ending(9)},
          {link(1, 2), link(2, 3), link(3, 4), link(4, 5), link(5, 7), link(7, 8), link(8, 9)});
  add_tab("T_Wife",
          {message(1, "Wife", "Hi"), node(2, NodeType::plot_blocker_stars, R"("stars_count": 5)"),
           node(3, NodeType::topic_start, R"("topic_start": {"tab_id": 1, "name": "j"})")},
          chain(1, 3));
  launch();
  // Gives 0 when no push for a new message has been asked for.
  const auto push_seconds = [] {
    return core::file_get_value(core::kNotificationFile, "notification_new_message", 0.0);
  };
  open(kStart);
  ASSERT_TRUE(game->wait_until([] { return story::message_timer().has_value(); }));
  // A wait of exactly 10 seconds is not over the limit, so nothing is stored. The wait of 11
  // seconds below is stored with its length.
  EXPECT_EQ(push_seconds(), 0);
  game->skip(11);
  ASSERT_TRUE(game->wait_text("Ten later"));
  ASSERT_TRUE(game->wait_until([] { return story::message_timer().has_value(); }));
  EXPECT_EQ(push_seconds(), 11);
  game->skip(12);
  ASSERT_TRUE(game->wait_text("Eleven later"));

  // Stars beyond the goal count towards the next gate.
  leave();
  messenger::chat_room_add("T_Wife", {1}, messenger::Announce::silently);
  ASSERT_TRUE(shell::menu_go_to(shell::Menu::game));
  game->wait(kSlideFrames);
  // 7 stars against a goal of 5 open the gate and leave 7 - 5 = 2 for the next one.
  story::plot_blocker_collected_stars_set(7);
  story::plot_blocker_collected_stars_goal_set(5);
  story::plot_blocker_stars_set(story::NodeAddress{"T_Wife", 2});
  ASSERT_TRUE(game->wait_until([] { return story::new_pending_chat().has_value(); }, 150));
  // 0.02 seconds is little more than one frame at 60 a second, so the chat must have arrived
  // within the 3 frames allowed below.
  EXPECT_EQ(story::new_pending_chat_delay(), 0.02);
  EXPECT_EQ(story::gates().collected_stars, 2);
  EXPECT_EQ(record_of("T_Wife").track, (FullId{3}));
  EXPECT_TRUE(game->wait_until([] { return !story::new_pending_chat(); }, 3));
}

}  // namespace
}  // namespace app
