/*
 * Tests which push notifications the phone has queued and what opening one does. The controller
 * fills the queue from the player's lives, a requested message or dialog and the coin gift; the
 * tests read it back as a list of hours and data. Opening a push feeds its data to the game, where
 * the result depends on whether the story waits at a gate, a level is running or the intro is
 * still on. Two tests check the table of dialog slots against the story's own data.
 */
#include <fmt/core.h>

#include <set>

#include "core/debug.h"
#include "core/game_phase.h"
#include "core/wallet.h"
#include "serviced_game.h"
#include "services/notifications.h"
#include "services/push_controller.h"
#include "shell/menu.h"
#include "shell/modal.h"
#include "story/gates.h"
#include "story/pending_chat.h"
#include "story/plot_database.h"
#include "story/side_dialogs.h"

namespace services {
namespace {

using story::DialogSlot;
using story::kDialogSlots;

using platform::System;

class Pushes : public ServicedGame {
 protected:
  void start(System system = System::android) {
    launch(system);
    // Debug mode is switched off before the controller is created, so the controller works with it
    // off from its first frame.
    core::debug_set_debug_mode(false);
    runtime::create<o_push_notification_controller>(0);
    game->wait();
  }
  // "<hours from now> <data>", the soonest first.
  Asked queue() {
    Asked entries;
    for (const auto& [push, due] : phone().pushes.queue()) {
      // Whole hours hide the minutes that pass during a test: 2 h 55 min still reads as 3.
      entries.push_back(fmt::format("{:.0f} {}", seconds_between(game->server_now(), due) / 3600, push.data));
    }
    return entries;
  }
  void open(const std::string& data) {
    game->open_push(data);
    game->wait();
  }
  static bool request_slot(int slot) {
    return notification_dialogs_encounter_request(kDialogSlots[slot].encounter_tab, kDialogSlots[slot].encounter_id);
  }
  static void wait_at_gate() {
    // Puts the story at a node that waits for stars, with a goal of 3. A dialog push can open its
    // chat from this state.
    story::plot_blocker_stars_set(story::NodeAddress{"T_Michael", 1});
    story::plot_blocker_collected_stars_goal_set(3);
  }
};

TEST_F(Pushes, TheQueueFollowsTheLivesTheRequestedDialogAndTheStorysWait) {
  start();
  EXPECT_EQ(queue(), Asked{"120 reward_coins"});
  core::player_lives_change(-1);
  notification_new_message_request(7200);
  // 7200 seconds give the entry at 2 hours, and the lost life adds those at 3, 24 and 48.
  EXPECT_EQ(queue(), (Asked{"2 new_message", "3 all_lives_restore", "24 all_lives_restore", "48 all_lives_restore",
                            "120 reward_coins"}));

  notification_new_message_cancel();
  EXPECT_TRUE(request_slot(6));
  // Slot 6 keeps its place: neither slot 4 nor a topic that was not offered as a slot may replace
  // it.
  EXPECT_FALSE(request_slot(4));
  EXPECT_FALSE(notification_dialogs_encounter_request("T_Alison", 21));
  // The dialog takes over the places at 24 and 48 hours from the reminders about lives; the one at
  // 3 hours stays.
  const Asked with_dialog{"3 all_lives_restore", "24 new_dialog_6", "48 new_dialog_6", "120 reward_coins"};
  EXPECT_EQ(queue(), with_dialog);

  notification_queue_clean();
  game->wait(17990);
  EXPECT_EQ(queue(), Asked{});
  // 17990 + 10 frames are 18000, or five minutes, after which the cleaned queue is filled again.
  game->wait(10);
  EXPECT_EQ(queue(), with_dialog);
}

TEST_F(Pushes, TheStoryJumpsToTheTopicOfEverySlot) {
  std::set<std::pair<std::string_view, int>> topics;
  for (const story::PlotTab& tab : story::plot_database().tabs) {
    for (const story::PlotNode& node : tab.nodes()) {
      if (node.type != story::NodeType::topic_start) continue;
      const auto& topic =
          story::message_get_by_name(story::tab_get_by_id(node.topic_start.tab_id), node.topic_start.name);
      // The set holds the topics that the story really jumps to. A slot outside it would announce
      // a dialog that no node of the plot leads to.
      topics.emplace(topic.tab_name, topic.id);
    }
  }
  for (const DialogSlot& slot : kDialogSlots) {
    EXPECT_TRUE(topics.contains({slot.encounter_tab, slot.encounter_id})) << slot.encounter_tab << slot.encounter_id;
  }
}

TEST_F(Pushes, EverySlotQuotesACharacterAndOnIosNamesThem) {
  start(System::ios);
  for (int slot = 0; slot < std::ssize(kDialogSlots); ++slot) {
    request_slot(slot);
    // The lives are full and no message is requested, so the dialog is the soonest push. Each
    // round's request replaces the one before.
    const platform::Push push = phone().pushes.queue().at(0).push;
    EXPECT_EQ(push.data, "new_dialog_" + std::to_string(slot));
    EXPECT_TRUE(!push.title.empty() && push.text.starts_with(push.title + ": ")) << push.text;
    EXPECT_EQ(push.text.find("---"), std::string::npos) << push.text;
  }
}

TEST_F(Pushes, ADialogOpensOnlyAtAGateAndOnlyOnce) {
  start();
  request_slot(3);
  open("new_dialog_3");
  // Without a gate the push does nothing, and it is not used up: the same data works further down.
  EXPECT_EQ(asked, Asked{});

  wait_at_gate();
  shell::menu_go_to(shell::Menu::settings);
  // The first five are malformed or name no slot, and the last of these does not fit an int. Then
  // slot 3 opens once; its repeat and the earlier slot 2 are turned down.
  for (const char* data : {"new_dialog_12", "new_dialog_-2", "new_dialog_3.5", "new_dialog_", "new_dialog_99999999999",
                           "new_dialog_3", "new_dialog_3", "new_dialog_2"}) {
    open(data);
  }
  EXPECT_EQ(asked, Asked{"T_Fake_maman 116"});
  EXPECT_EQ(shell::active_menu(), shell::Menu::chats);
  EXPECT_EQ(queue(), Asked{"120 reward_coins"});
}

TEST_F(Pushes, DuringALevelTheDialogBecomesThePendingChat) {
  start();
  wait_at_gate();
  runtime::create<FakeLevel>(0);
  open("new_dialog_6");
  EXPECT_EQ(asked, Asked{});
  // Nothing is asked of the story during the level. The chat is stored with a delay of 0.1, which
  // a message push then changes to 0.5.
  EXPECT_EQ(story::new_pending_chat().value_or(story::PendingChat{}).tab_name, "T_Wife");
  EXPECT_EQ(story::new_pending_chat_delay(), 0.1);
  open("new_message");
  EXPECT_EQ(story::new_pending_chat_delay(), 0.5);
}

TEST_F(Pushes, TheGiftMayStartTheGameAndPaysOnlyOnce) {
  start();
  // The gift is due after 120 hours, so there is nothing to open yet.
  EXPECT_FALSE(phone().pushes.open_due());
  game->skip(120 * 3600);
  launch_to_intro(System::android);
  ASSERT_TRUE(phone().pushes.open_due());
  // The push arrives during the intro, and its message can be confirmed once the intro has ended.
  game->wait();
  finish_intro();
  choose("OK");
  EXPECT_EQ(asked, Asked{"coins 20"});

  start();
  // The gift is not queued a second time, and opening its data by hand brings up no message
  // either.
  EXPECT_EQ(queue(), Asked{});
  open("reward_coins");
  EXPECT_FALSE(shell::is_pop_up_showed());
}

}  // namespace
}  // namespace services
