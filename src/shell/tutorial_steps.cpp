/*
 * Holds what each tutorial asks for: its list of steps, the test that a step is met, and the place
 * for the ring. The tests read the live screens on each call and keep nothing, so a step can
 * become unmet again, and the controller then goes back. Steps have to stand in the order in which
 * the player can meet them.
 */
#include "shell/tutorial_steps.h"

#include <array>

#include "core/display.h"
#include "core/fonts.h"
#include "localisation/interface_text.h"
#include "runtime/text.h"
#include "runtime/view.h"
#include "shell/marks.h"
#include "shell/menu.h"

namespace shell {
using namespace runtime;
using enum TutorialStep;

namespace {

// The controller keeps a span of one of these arrays, so they have to last as long as the program
// does.
constexpr std::array kFirstGame{chat_exit, internet, hack_button, hack_process, first_level};
constexpr std::array kSecondGame{chat_exit, internet, hack_button, hack_process};
constexpr std::array kNewContact{chat_exit, chat_list, add_contact};
constexpr std::array kOpenInfo{chat_info, close_chat_info};
constexpr std::array kCallPlayer{chat_exit, calls};

// The middle of a top bar's arrow or avatar, from its edge.
constexpr double kCornerButtonInset = 50;

Vec2 in_top_bar(double x) { return {x, core::screen_shift_top() + kHeaderHeight / 2}; }

Vec2 add_contact_button() {
  const std::string label = localisation::language_interface_get_string("%chat_list_add_new_contact%");
  return in_top_bar(kHeaderLeftInset + text_width(label, core::f_chat_bold) / 2);
}

// It stands a little above halfway between the group's frame and the tab bar.
Vec2 hack_button_on(const LevelMapView& map) {
  constexpr double kGroupHalfHeight = 211.5;
  constexpr double kLift = 25;
  const double height = view_size().y;
  // In a view 1200 high with a tab bar of 100, y is (811.5 + 1100) / 2 - 25 = 930.75.
  return {map.newest_group_x(), (height / 2 + kGroupHalfHeight + height - menu_bottom_height()) / 2 - kLift};
}

}  // namespace

std::span<const TutorialStep> tutorial_steps(Tutorial tutorial) {
  switch (tutorial) {
    case Tutorial::mini_game_first_time: return kFirstGame;
    case Tutorial::mini_game_second_time: return kSecondGame;
    case Tutorial::add_new_contact: return kNewContact;
    case Tutorial::open_info: return kOpenInfo;
    case Tutorial::call_player: break;
  }
  return kCallPlayer;
}

bool tutorial_step_handler(TutorialStep step) {
  const std::optional<Menu> menu = active_menu();
  // Off the game tab the map counts as missing, so the hacking steps become unmet and the ring
  // leads back to that tab.
  const LevelMapView* map = menu == Menu::game ? find<LevelMapView>() : nullptr;
  switch (step) {
    case chat_exit: return !is_chat_open() && menu != Menu::add_contact;
    case add_contact: return menu == Menu::add_contact;
    case chat_list: return menu == Menu::chats && !is_chat_open();
    case internet: return menu == Menu::game;
    // A hacked group counts as well, so a tutorial resumed after the hack can pass this step.
    case hack_button: return map && (map->is_hacking() || map->is_newest_group_hacked());
    case hack_process: return map && map->is_newest_group_hacked();
    case first_level: return map && map->is_playing_first_level();
    // Leaving the chat meets this step, and with no info view the next one too, so the tutorial
    // ends instead of waiting.
    case chat_info: return exists<ChatInfoView>() || !is_chat_open();
    case close_chat_info: return !exists<ChatInfoView>();
    case calls: return menu == Menu::calls;
  }
  return false;
}

std::optional<Vec2> tutorial_step_zone(TutorialStep step) {
  // The map is looked up whatever tab is open, since a ring that is fading out may still belong to
  // a map step.
  const LevelMapView* map = find<LevelMapView>();
  switch (step) {
    case chat_exit: return in_top_bar(kCornerButtonInset);
    case add_contact: return add_contact_button();
    case chat_list: return menu_tab_icon_centre(Menu::chats);
    case internet: return menu_tab_icon_centre(Menu::game);
    case hack_button: return map ? std::optional(hack_button_on(*map)) : std::nullopt;
    case first_level: return map ? std::optional(map->first_level_position()) : std::nullopt;
    case chat_info: return in_top_bar(view_size().x - kCornerButtonInset);
    case calls: return menu_tab_icon_centre(Menu::calls);
    case hack_process:
    case close_chat_info: break;
  }
  return std::nullopt;
}

}  // namespace shell
