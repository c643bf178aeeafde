/*
 * Checks that a game killed between a message and the stars gate behind it still reaches that
 * gate. The place is searched for in the game's own plot, so the test follows the story when it
 * changes. Relaunching stands for the kill: the first relaunch falls before the gate, the second
 * while the gate is pending, and the chat's online mark must tell the two apart.
 */
#include "app/boot.h"
#include "core/value_files.h"
#include "messenger/list/chat_list.h"
#include "messenger/rooms/chat_save.h"
#include "messenger/rooms/delivery.h"
#include "shell/ports.h"
#include "story/gates.h"
#include "story/message_text.h"
#include "story/plot_database.h"
#include "support/test_game.h"

namespace app {
namespace {

class StoryGate : public support::TestGame {
 protected:
  StoryGate() {
    // An existing main save keeps the launch from being a first one.
    write_save(core::kMainSaveFile, "{}");
    launch();
  }

  void launch() {
    relaunch(boot_game);
    game->wait(10);
  }
};

// The story's first message that a stars gate follows.
const story::PlotNode& message_before_gate() {
  for (const story::PlotTab& tab : story::plot_database().tabs) {
    for (const story::PlotNode& node : tab.nodes()) {
      // The last node of a chain has no next one, hence the null check.
      const story::PlotNode* next = node.next_node();
      if (node.is_message() && next && next->type == story::NodeType::plot_blocker_stars) return node;
    }
  }
  throw std::logic_error("the story has no gate after a message");
}

bool is_row_online(const std::string& tab) {
  const messenger::ChatRoom* row = messenger::chat_room_find_by_name(tab);
  return row && row->is_online;
}

// Killed after the message and before the gate, the game must not wait for a gate it never reached.
TEST_F(StoryGate, AGateThatTheGameWasKilledOnItsWayToRunsWhenItsChatOpens) {
  const story::PlotNode& message = message_before_gate();
  // The story is loaded anew at each launch.
  const std::string tab = message.tab_name;
  // The ids are copied out here because `message` belongs to the plot that the next launch
  // replaces.
  const story::FullId last_part = story::message_get_last_sub_id(message);
  const story::NodeAddress gate = message.next_node()->address();
  messenger::chat_room_add_and_open(tab, story::message_get_first_sub_id(message));
  const auto is_message_saved = [&] {
    const auto records = messenger::chat_records_load();
    return !records.empty() && records.front().track == last_part;
  };
  ASSERT_TRUE(game->wait_until(is_message_saved));
  // The kill must fall into the gap: message saved, gate not yet pending.
  ASSERT_NE(story::gates().pending_plot_blocker_stars, gate);

  launch();
  // Online means that the chat has more to say; once it waits at the gate, it goes offline.
  EXPECT_TRUE(is_row_online(tab));
  shell::ports().open_chat(tab);
  EXPECT_TRUE(game->wait_until([&] { return story::gates().pending_plot_blocker_stars == gate; }));

  launch();
  EXPECT_FALSE(is_row_online(tab));
}

}  // namespace
}  // namespace app
