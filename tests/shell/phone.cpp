/*
 * Sets up the simulated phone that the shell tests share. Booting relaunches the game with the
 * view, language and player ready, points the ports at the fixture, registers plain screens for
 * the tabs and creates the clock, the online status and the shell's controllers. The story status
 * is read from the fixture at each request, so a test steers the shell by changing that one field.
 */
#include "phone.h"

#include <algorithm>

#include "core/display.h"
#include "core/online.h"
#include "core/time_controller.h"
#include "core/timers.h"
#include "core/wallet.h"
#include "localisation/language.h"
#include "runtime/input.h"
#include "runtime/text.h"
#include "shell/banners.h"
#include "shell/slide.h"
#include "shell/strips.h"
#include "shell/swipe_back.h"
#include "shell/tutorial.h"

namespace shell {
using namespace runtime;

namespace {

template <class... Controllers>
void create_controllers() {
  (create<Controllers>(Controllers::kDepth), ...);
}

}  // namespace

void PlainScreen::on_step() {
  if (pointer().is_released) ++releases;
}

SwipeBack FakeChat::swipe_back() {
  // The two texts let a test see which layer is drawn and where, and a finished swipe destroys the
  // chat itself.
  return {.paint_front =
              [] {
                draw_text("front", {10, 500}, {});
              },
          .paint_behind =
              [] {
                draw_text("behind", {200, 500}, {});
              },
          .end_action = {*this, &FakeChat::destroy},
          .zone_height = kMessageAreaHeight};
}

void Phone::boot() {
  relaunch([this] {
    core::adaptive_view_init();
    localisation::language_set_by_language_code("en");
    core::player_init();
    ports().story_status = [this] { return story; };
    ports().open_chat = [](const std::string& tab_name) {
      // Any open chat goes first, even one of the same name, so there is one chat at a time and a
      // reopened one is a new object.
      destroy_all<FakeChat>();
      create<FakeChat>(0, tab_name);
    };
    // The settings tab is missing from this list because tests there use the shell's real page.
    for (const Menu menu : {Menu::chats, Menu::calls, Menu::game, Menu::reward, Menu::add_contact}) {
      menu_register_screen<PlainScreen>(menu);
    }
    create<core::o_time_controller>(0);
    create<core::o_online_status_controller>(0);
    create_controllers<o_transition_controller_swipe, o_transition_controller_universal, o_menu_top_and_bottom,
                       o_ui_collect_to_continue, o_ui_no_internet, o_tutorial_controller,
                       o_ui_notification_controller>();
  });
  game->wait(10);
}

void Phone::choose(const std::string& text) {
  ASSERT_TRUE(game->wait_text(text, 300)) << text;
  settle();
  ASSERT_TRUE(game->tap_text(text));
  settle();
}

bool Phone::has_sent(const std::string& part) {
  // The outbox is emptied even when nothing matches, so a second question about the same messages
  // answers no.
  return std::ranges::any_of(game->take_outbox(),
                             [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

}  // namespace shell
