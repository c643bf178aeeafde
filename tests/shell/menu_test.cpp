/*
 * Plays the menu on the simulated phone by tapping tabs and buttons at their places on screen and
 * then checking the active tab, the drawn text or single pixels. Ports are swapped for counters,
 * which shows whether a tap got through to a shop. Several tests hold a reference to a screen,
 * which turns false once the screen is destroyed, to tell a replaced screen from one that stayed.
 */
#include "core/game_phase.h"
#include "core/wallet.h"
#include "phone.h"
#include "runtime/view.h"
#include "shell/pop_up.h"

namespace shell {
namespace {
using namespace runtime;

using MenuFrame = Phone;

class Level : public Object, public core::PuzzleLevel {};

TEST_F(MenuFrame, ATabReplacesTheScreenUnlessItIsOpenAlready) {
  const Ref<PlainScreen> chats = find<PlainScreen>();
  tap_tab(Menu::chats);
  EXPECT_TRUE(chats);
  // Going to the tab that is already open is refused, and the reference above shows that its
  // screen was not rebuilt.
  EXPECT_FALSE(menu_go_to(Menu::chats));

  tap_tab(Menu::calls);
  EXPECT_FALSE(chats);
  EXPECT_EQ(count<PlainScreen>(), 1);
  game->tap(view_size() - Vec2(0, 50));
  EXPECT_EQ(active_menu(), Menu::settings);
}

TEST_F(MenuFrame, TakesNoInputUnderAPopUpOrAVideoAndHidesBehindChatsAndLevels) {
  int shops = 0;
  ports().open_coins_shop = [&] { ++shops; };
  // Tries a tab and the coins button in one go. The start tab is chats, so a tap on calls that got
  // through would change the active menu.
  const auto expect_deaf = [&](const char* when) {
    tap_tab(Menu::calls);
    game->tap({600, 50});
    EXPECT_EQ(active_menu(), Menu::chats) << when;
    EXPECT_EQ(shops, 0) << when;
  };
  ports().is_ads_control_lock = [] { return true; };
  expect_deaf("video");
  ports().is_ads_control_lock = [] { return false; };

  for (const auto& cover : std::vector<ScreenFactory>{[]() -> Object& { return create<Level>(0); },
                                                      []() -> Object& { return create<FakeChat>(0, "T_Michael"); }}) {
    const Ref<Object> screen = cover();
    expect_deaf("covered");
    EXPECT_FALSE(game->has_text("Chats"));
    screen.destroy();
  }
  const PopUpRef loading = ui_pop_up_loading();
  expect_deaf("pop-up");
  loading.destroy();
  // The same tap works once nothing covers the menu, which proves that the zeros above did not
  // come from tapping an empty spot.
  game->tap({600, 50});
  EXPECT_EQ(shops, 1);
}

TEST_F(MenuFrame, AddContactHasNoTabsAndGoesBackByItsArrow) {
  game->tap_text("Add");
  settle();
  EXPECT_EQ(active_menu(), Menu::add_contact);
  EXPECT_FALSE(game->has_text("Calls") || game->has_text("₵"));
  // Taps where a tab would be, presses back and drags leftwards: none of them may leave this page
  // or raise a pop-up. Only the arrow in the corner leads back.
  tap_tab(Menu::calls);
  game->key(Key::backspace);
  game->drag({200, 50}, {50, 50});
  EXPECT_FALSE(is_pop_up_showed());
  EXPECT_EQ(active_menu(), Menu::add_contact);

  game->tap({50, 50});
  EXPECT_EQ(active_menu(), Menu::chats);
}

TEST_F(MenuFrame, TheLivesButtonCountsDownAndRestsDuringEndlessLives) {
  int shops = 0;
  ports().open_lives_shop = [&] { ++shops; };
  menu_go_to(Menu::game);
  core::player_lives_change(-2);
  game->wait(5);
  // Two of the five lives are gone, so the button reads 3/5, and the twenty minutes to the next
  // life have just begun to run.
  EXPECT_TRUE(game->has_text("19:59"));
  EXPECT_TRUE(game->tap_text("3/5 +"));

  core::player_is_endless_lives_change(true, 7200);
  // 7200 seconds are two hours, so the clock soon reads 01:59:5x. The last digit is left open
  // because the exact frame does not matter.
  EXPECT_TRUE(game->wait_text("01:59:5", 100));
  EXPECT_TRUE(game->tap_text("∞"));
  // The one shop comes from the tap on "3/5 +"; the tap on the endless sign added none.
  EXPECT_EQ(shops, 1);
}

TEST_F(MenuFrame, CoinsHeldBackShowAfterTheNextSwitch) {
  core::player_coins_change(100);
  core::player_coins_deffered_set(100);
  settle();
  // The player starts with 30 coins. The 100 just won are held back, so the button shows 30 until
  // a switch of tabs lets it reach 130.
  EXPECT_TRUE(game->has_text("₵30 +"));
  tap_tab(Menu::calls);
  EXPECT_FALSE(game->has_text("₵130 +"));
  EXPECT_TRUE(game->wait_text("₵130 +", 100));
}

TEST_F(MenuFrame, RedDotsPointToWhereTheStoryGoesOn) {
  // The dot sits up and to the right of the icon. Little green in that pixel is taken as red,
  // which holds only as long as the icon and background there are lighter.
  const auto has_dot = [&](Menu tab) { return game->pixel(menu_tab_icon_centre(tab) + Vec2(27, -27)).g < 100; };
  tap_tab(Menu::calls);
  EXPECT_TRUE(has_dot(Menu::chats));
  EXPECT_FALSE(has_dot(Menu::game));
  story.stars_needed = 2;
  game->wait(1);
  EXPECT_FALSE(has_dot(Menu::chats));
  EXPECT_TRUE(has_dot(Menu::game));
}

TEST_F(MenuFrame, TheBackKeyAsksToLeaveExceptOnIos) {
  game->key(Key::backspace);
  ASSERT_TRUE(game->wait_text("Yes", 30));
  settle();
  game->tap_text("Yes");
  EXPECT_TRUE(game->has_quit());

  options.device.system = platform::System::ios;
  boot();
  game->key(Key::backspace);
  EXPECT_FALSE(is_pop_up_showed());
}

}  // namespace
}  // namespace shell
