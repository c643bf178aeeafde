/*
 * Checks the two kinds of notice over the menu: banners, which drop in one after another and can
 * be tapped, and strips, which push the screen down and name what the story waits for. Banner
 * tests tap fixed points and look at which chat or screen results. Strip tests change the story
 * status that the phone reports and read the shift of the strips, 50 for each one. Timing is
 * counted in frames, sixty to the second, so the waits are tied to the lengths of the slides and
 * stays.
 */
#include "core/online.h"
#include "core/trusted_time.h"
#include "phone.h"
#include "shell/banners.h"
#include "shell/pop_up.h"
#include "shell/strips.h"

namespace shell {
namespace {
using namespace runtime;

class Banners : public Phone {
 protected:
  static constexpr Vec2 kOnBanner{320, 80};
  static constexpr Vec2 kOnCross{570, 74};

  // The wait brings the banner fully into place, so that a tap on it counts.
  void show_message(const std::string& tab_name) {
    ui_show_notification(tab_name, "Hello");
    game->wait(65);
  }
};

TEST_F(Banners, ShowInTurnAndANewMessageReplacesOnlyMessages) {
  ui_show_reward_string("5 Coins", RewardKind::coins);
  ui_show_notification("T_Old", "dropped");
  ui_show_notification("T_New", std::string(60, 'w') + "\nsecond line");
  game->wait(60);
  EXPECT_TRUE(game->has_text("5 Coins"));
  EXPECT_TRUE(is_ui_reward_string_showed());
  // T_Old was still queued when T_New came and is dropped in its favour, while the reward queued
  // before both keeps its turn. The wait also spans the change from the reward to T_New.
  EXPECT_FALSE(game->wait_text("T_Old", 170));
  // Sixty letters do not fit, so the line is cut with dots, and whatever follows the line break is
  // left out.
  EXPECT_TRUE(game->has_text("www..."));
  EXPECT_FALSE(game->has_text("5 Coins") || game->has_text("second line") || is_ui_reward_string_showed());

  ui_show_notification("T_Newest", "again");
  EXPECT_TRUE(game->wait_text("again", 110));
  game->wait(220);
  EXPECT_FALSE(is_under_banner({320, 0}));
}

TEST_F(Banners, ATapOpensTheChatFromAnyTabAndTheCrossOnlyCloses) {
  // The cross and the banner lie over the menu's own buttons, so a tap that fell through would
  // reach this port and fail the test.
  ports().open_coins_shop = [] { FAIL() << "the button under the banner fired"; };
  menu_go_to(Menu::settings);
  show_message("T_Michael");
  game->tap(kOnCross);
  game->wait(65);
  EXPECT_FALSE(game->has_text("Hello") || is_chat_open());

  show_message("T_Michael");
  game->tap({320, 120});
  EXPECT_EQ(active_menu(), Menu::chats);
  EXPECT_EQ(read_save("settings"), "") << "the row under the banner was tapped";
  const Ref<FakeChat> chat = find<FakeChat>();
  ASSERT_TRUE(chat);

  game->wait(65);
  show_message("T_Michael");
  game->tap(kOnBanner);
  // The phone's port for opening a chat destroys the old one first, so a reference that still
  // holds means the port was not called again.
  EXPECT_TRUE(chat) << "the open chat was opened again";
}

TEST_F(Banners, ATapUnderAPopUpLeavesItsScreenUntilThePopUpIsAnswered) {
  menu_go_to(Menu::game);
  // This reference shows whether the tap switched the menu at once. It must hold until the pop-up
  // is answered, and only then does the chat open.
  const Ref<PlainScreen> level_map = find<PlainScreen>();
  ui_show_pop_up({.choices = ok_choice()});
  show_message("T_Michael");
  game->tap(kOnBanner);
  game->wait(120);
  EXPECT_TRUE(level_map);

  choose("OK");
  EXPECT_EQ(active_menu(), Menu::chats);
  EXPECT_TRUE(is_chat_open());
}

TEST_F(Banners, AModalSheetCanStillBeClosedAfterATapOnABanner) {
  // A modal whose header button, drawn 400 down, is the only way to close it. Were it blocked
  // after the tap on the banner, the chat would never open.
  class Sheet : public Object, public Modal {
    void on_step() override { ui_header_button_step(buttons_, *this, 400); }
    HeaderButtons buttons_{.right = HeaderButton{.action = [] { destroy_all<Modal>(); }}};
  };
  create<Sheet>(0);
  show_message("T_Michael");
  game->tap(kOnBanner);
  game->tap({600, 450});
  EXPECT_TRUE(is_chat_open());
}

class Strips : public Phone {
 protected:
  static constexpr int kSlideFrames = 64;

  // Pairs the length of a wait with the moment it ends, both counted from the corrected time.
  StoryWait wait_of(double seconds) { return {seconds, core::time_correct_get().plus_seconds(seconds)}; }
};

TEST_F(Strips, NameWhatTheStoryWaitsFor) {
  ports().stars_of_newest_group = [] { return 12; };
  const std::vector<std::pair<StoryStatus, std::string>> cases{
      {{.wait = wait_of(3700), .stars_needed = 1}, "COME BACK LATER (01:39)"},
      {{.wait = StoryWait{60, core::time_correct_get()}, .stars_needed = 3}, "COLLECT 3 STARS TO CONTINUE"},
      {{.is_group_gate_waiting = true}, "COLLECT ALL DATA (75%)"},
      {{.is_contact_wanted = true}, "ADD THE NEW CONTACT"},
      {{.wait = wait_of(10), .number_to_call = "555123"}, "CALL 555123"}};
  for (const auto& [status, text] : cases) {
    story = status;
    ui_info_banner_show();
    game->wait(kSlideFrames);
    EXPECT_TRUE(game->has_text(text)) << text;
    EXPECT_EQ(strips_shift(), 50);
  }
}

TEST_F(Strips, AGateNoticeStaysFiveSecondsButACallUntilItIsMade) {
  story.stars_needed = 2;
  // Five seconds are 300 frames. At 299 the strip still stands in full, and 65 more make 364, the
  // stay plus the 64 frames of the slide.
  game->wait(299);
  EXPECT_EQ(strips_shift(), 50);
  game->wait(kSlideFrames + 1);
  EXPECT_EQ(strips_shift(), 0);

  story = {.number_to_call = "555123"};
  game->wait(600);
  EXPECT_EQ(strips_shift(), 50);
  story = {};
  game->wait(10);
  // Ten frames after the number is cleared the strip is still sliding out and keeps its text.
  EXPECT_TRUE(game->has_text("CALL 555123"));
  menu_go_to(Menu::settings);
  story.number_to_call = "555123";
  settle();
  EXPECT_EQ(strips_shift(), 0);
}

TEST_F(Strips, AGateNoticeKeepsItsTimeWhileAPopUpIsUp) {
  const PopUpRef loading = ui_pop_up_loading();
  story.stars_needed = 2;
  // 400 frames exceed the notice's whole stay and slide, so it would have passed unseen if its
  // time ran under the pop-up.
  game->wait(400);
  EXPECT_EQ(strips_shift(), 0);
  ui_close_pop_up(loading);
  EXPECT_TRUE(game->wait_text("COLLECT", 60));
}

TEST_F(Strips, TheOfflineStripComesAfterFourSecondsAndHangsUnderTheOther) {
  story.number_to_call = "555123";
  game->set_network(false);
  // The loss of the network is noticed only after a while, and the four seconds start then, not
  // when the network is cut.
  ASSERT_TRUE(game->wait_until([] { return !core::is_device_online(); }, 5000));
  // 235 and 5 frames make the 240 of four seconds; the slide comes on top. Two strips then shift
  // the screen by 100.
  game->wait(235);
  EXPECT_FALSE(game->has_text("NO INTERNET"));
  game->wait(5 + kSlideFrames);
  EXPECT_TRUE(game->has_text("NO INTERNET"));
  EXPECT_EQ(strips_shift(), 100);

  game->set_network(true);
  game->wait(300 + kSlideFrames);
  EXPECT_EQ(strips_shift(), 50);
}

}  // namespace
}  // namespace shell
