/*
 * Drives screen slides and the swipe back out of a chat, counting frames. A slide is requested
 * with a direction and an action, and it is the action that changes the menu, so the tests read
 * the active menu both before and after frames pass. A request can be dropped, replaced or held
 * back by a pop-up. The swipe tests send press, move and release themselves and judge by whether
 * the chat is still open.
 */
#include "phone.h"
#include "shell/pop_up.h"
#include "shell/slide.h"

namespace shell {
namespace {
using namespace runtime;

class Slides : public Phone {
 protected:
  void slide_to(Menu menu, SlideDirection direction = SlideDirection::forward) {
    ui_universal_transition(find<o_menu_top_and_bottom>(), direction, [menu] { menu_go_to(menu); });
  }
};

TEST_F(Slides, TheNewScreenIsBuiltAtTheEndOfTheFrameAndComesInFromItsSide) {
  for (const auto direction : {SlideDirection::forward, SlideDirection::back}) {
    menu_go_to(Menu::chats);
    slide_to(Menu::reward, direction);
    // The request alone changes nothing; the action runs during the one frame played next.
    EXPECT_EQ(active_menu(), Menu::chats);
    game->wait(1);
    EXPECT_EQ(active_menu(), Menu::reward);
    EXPECT_TRUE(is_ui_transition_in_progress());

    game->wait(20);
    const auto title = game->find_text("Daily Reward");
    ASSERT_TRUE(title);
    // Frame 21 is still mid-slide, so the title is right of x 320 going forward and not when going
    // back. By frame 34 the slide is over.
    EXPECT_EQ(title->box.centre().x > 320, direction == SlideDirection::forward);
    game->wait(13);
    EXPECT_FALSE(is_ui_transition_in_progress());
  }
}

TEST_F(Slides, AnActionIsDroppedWithItsRequesterOrByANewerRequest) {
  auto& requester = create<PlainScreen>(0);
  ui_universal_transition(requester, SlideDirection::forward, [] { FAIL(); });
  requester.destroy();
  settle();

  // No frame passes between the two requests, so the second replaces the first before its action
  // can run.
  ui_universal_transition(find<PlainScreen>(), SlideDirection::forward, [] { FAIL(); });
  slide_to(Menu::calls);
  settle();
  EXPECT_EQ(active_menu(), Menu::calls);
}

TEST_F(Slides, AWaitingPopUpGoesBeforeARequestedSlide) {
  ui_show_pop_up({.choices = ok_choice(), .delay = 1});
  slide_to(Menu::calls);
  ASSERT_TRUE(game->wait_text("OK", 100));
  EXPECT_EQ(active_menu(), Menu::chats);
  choose("OK");
  EXPECT_EQ(active_menu(), Menu::calls);
}

TEST_F(Slides, APopUpOfTheActionWaitsForTheSlideToEnd) {
  ui_universal_transition(find<PlainScreen>(), SlideDirection::forward, [] { ui_show_pop_up({.header = "Goals"}); });
  game->wait(30);
  EXPECT_FALSE(game->has_text("Goals"));
  EXPECT_TRUE(game->wait_text("Goals", 10));
}

using Swipes = Phone;

TEST_F(Swipes, OnlyALongDragToTheRightFromTheEdgeGoesBack) {
  struct Case {
    const char* name;
    std::vector<Vec2> path;
    bool goes_back;
  };
  // The first two drags differ only in their last point: x 260 goes back, x 250 does not. The
  // others end at x 600, far enough, so their start or first move must be what refuses them.
  for (const Case& drag : std::vector<Case>{{"past two fifths", {{20, 400}, {100, 410}, {260, 420}}, true},
                                            {"let go early", {{20, 400}, {100, 410}, {250, 420}}, false},
                                            {"away from the edge", {{130, 400}, {200, 400}, {600, 400}}, false},
                                            {"in the answers", {{20, 900}, {200, 900}, {600, 900}}, false},
                                            {"scrolling up first", {{20, 400}, {30, 340}, {600, 340}}, false},
                                            {"scrolling down first", {{20, 400}, {35, 460}, {600, 460}}, false}}) {
    ports().open_chat("T_Michael");
    game->press(drag.path[0]);
    game->move(drag.path[1]);
    game->move(drag.path[2]);
    game->release();
    settle();
    EXPECT_EQ(!is_chat_open(), drag.goes_back) << drag.name;
    EXPECT_FALSE(is_ui_transition_in_progress()) << drag.name;
  }
}

TEST_F(Swipes, APopUpCallsOffASwipeAndAppears) {
  ports().open_chat("T_Michael");
  game->press({20, 400});
  game->move({400, 400});
  game->wait(10);
  EXPECT_TRUE(game->has_text("front") && game->has_text("behind"));

  ui_show_pop_up({.header = "Purchased"});
  EXPECT_TRUE(game->wait_text("Purchased", 10));
  // The finger lifts at x 400, beyond where a swipe would go back, yet the chat must stay open.
  game->release();
  settle();
  EXPECT_TRUE(is_chat_open());
  EXPECT_FALSE(game->has_text("front"));
}

}  // namespace
}  // namespace shell
