/*
 * Runs the main menu's frame: it switches between screens, keeps the coin and life counters
 * current and handles the tab bar and header buttons. Tabs, header actions and outside callers all
 * end in go_to, which replaces the screen and rebuilds the header. Screens come from a shared
 * table of factories, filled by registration. Each step refreshes counters and visibility first
 * and reads input only if the frame is visible and no intro runs. The free functions look the
 * frame up in the world and have a fallback for when there is none.
 */
#include "shell/menu.h"

#include <fmt/core.h>

#include <array>
#include <map>

#include "core/display.h"
#include "core/fonts.h"
#include "core/game_phase.h"
#include "core/timers.h"
#include "core/vibration.h"
#include "core/wallet.h"
#include "localisation/date_strings.h"
#include "localisation/interface_text.h"
#include "runtime/input.h"
#include "runtime/maths.h"
#include "runtime/text.h"
#include "runtime/view.h"
#include "shell/back_button.h"
#include "shell/marks.h"
#include "shell/pop_up.h"
#include "shell/ports.h"
#include "shell/settings_screen.h"
#include "shell/slide.h"
#include "shell/strips.h"
#include "shell/tab_bar.h"

namespace shell {
using namespace runtime;
using localisation::language_interface_get_string;

namespace {

// In the order of Menu.
constexpr std::array<std::string_view, kTabCount + 1> kTitles{
    "%menu_chats%", "%menu_calls%", "%menu_game%", "%menu_reward_full%", "%menu_settings%", "%add_contact_caption%"};

constexpr double kTitleWidth = 290;
constexpr double kCoinEasingRate = 0.1;
constexpr double kPulseScale = 1.4;
constexpr double kPulseSeconds = 0.7;
constexpr Vec2 kNextLifePosition{61, 70};
constexpr Vec2 kEndlessLivesPosition{29, 70};

// Settings is entered here from the start; other menus are added by menu_register_screen, and a
// later registration for the same menu replaces the earlier one.
struct Screens {
  std::map<Menu, ScreenFactory> factories{{Menu::settings, []() -> Object& { return create<o_menu_settings>(0); }}};
};

bool shows_lives(std::optional<Menu> menu) { return menu == Menu::game || menu == Menu::reward; }

std::string player_lives_string() {
  const core::Wallet& wallet = core::wallet();
  return wallet.player_is_endless_lives ? " ∞   " : fmt::format("{}/{} +", wallet.player_lives, core::kMaxLives);
}

void draw_lives_countdown() {
  const core::Timers& timers = core::timers();
  const Vec2 inset{0, core::screen_shift_top()};
  const TextStyle style{.font = core::f_text_regular_small, .color = kWhite};
  // Both may run, but there is room for one.
  if (timers.endless_live.exists()) {
    draw_text(localisation::countdown_hh_mm_ss(timers.endless_live.get()), kEndlessLivesPosition + inset, style);
  } else if (timers.restore_live.exists() && core::wallet().player_lives < core::kMaxLives) {
    // A restore timer that still exists is not shown once lives are full.
    draw_text(localisation::countdown_mm_ss(timers.restore_live.get()), kNextLifePosition + inset, style);
  }
}

void ask_to_leave_game() {
  ui_show_pop_up({.header = language_interface_get_string("%exit_game_caption%"),
                  .body = language_interface_get_string("%exit_game_body%"),
                  .choices = no_yes_choices(core::perform_game_end)});
}

}  // namespace

void o_menu_top_and_bottom::on_create() {
  // Starting from the wallet's value keeps the counter from running up from 0 at launch.
  player_coins_smooth_ = core::wallet().player_coins;
  // No menu is active yet, so this passes the check for an already open menu and builds the first
  // screen.
  go_to(Menu::chats);
  // The scale goes from 1 to 1.4 and back, 0.7 seconds each way, so one pulse lasts 1.4 seconds.
  tween(*this, tween_red_dot_scale_, kPulseScale, kPulseSeconds, {Ease::quint_in_out}).repeat(Repeat::ping_pong);
}

bool o_menu_top_and_bottom::go_to(Menu menu) {
  if (menu == active_menu_) return false;
  // Set before the calls below, since update_counters reads it to decide whether the left button
  // shows lives.
  active_menu_ = menu;
  screen_.destroy();
  set_header_buttons(menu);
  update_counters();
  // Indexing adds an empty function for a menu that has no factory. The test keeps it from being
  // called, and the space between the bars stays empty.
  if (const ScreenFactory& make_screen = state<Screens>().factories[menu]) screen_ = make_screen();
  ui_info_banner_show();
  core::player_coins_deffered_set(0);
  return true;
}

// Replaces both buttons at once, so any held press is forgotten. This may run from inside a
// button's own action, which is why the header step calls that action last. Counter labels are
// left blank here for update_counters to fill.
void o_menu_top_and_bottom::set_header_buttons(Menu menu) {
  const auto slide_to = [this](SlideDirection direction, Menu target) {
    return slide_action(*this, direction, [target] { menu_go_to(target); });
  };
  header_buttons_ = {.right = HeaderButton{.action = [] { ports().open_coins_shop(); }}};
  if (menu == Menu::chats) {
    header_buttons_.left = {.label = language_interface_get_string("%chat_list_add_new_contact%"),
                            .action = slide_to(SlideDirection::back, Menu::add_contact)};
  } else if (shows_lives(menu)) {
    header_buttons_.left = {.icon = HeaderIcon::heart, .action = [] { ports().open_lives_shop(); }};
  } else if (menu == Menu::add_contact) {
    header_buttons_.left = {.icon = HeaderIcon::back_arrow, .action = slide_to(SlideDirection::forward, Menu::chats)};
    header_buttons_.right.reset();
  }
}

void o_menu_top_and_bottom::update_counters() {
  if (header_buttons_.right) header_buttons_.right->label = fmt::format("₵{} +", round_to_int(player_coins_smooth_));
  if (header_buttons_.left && shows_lives(active_menu_)) {
    header_buttons_.left->label = player_lives_string();
    // With endless lives the button is still drawn but no longer opens the shop.
    header_buttons_.left->is_active = !core::wallet().player_is_endless_lives;
  }
}

void o_menu_top_and_bottom::update_visibility() {
  // ChatView is not an Object itself, so the cast crosses over to the object that carries it. A
  // chat that exists but is hidden leaves the frame visible.
  const auto* chat = dynamic_cast<const Object*>(find<ChatView>());
  visible = !(chat && chat->visible) && !core::is_in_mini_game();
}

void o_menu_top_and_bottom::on_step() {
  const core::Wallet& wallet = core::wallet();
  // Moves a tenth of the remaining way per step, towards the wallet less the coins held back. With
  // 100 shown, 250 owned and 50 held back, the target is 200 and the next values are 110 and 119.
  player_coins_smooth_ =
      lerp(player_coins_smooth_, wallet.player_coins - wallet.player_coins_deffered, kCoinEasingRate);
  update_counters();
  update_visibility();
  // The counters are updated before this return, so the coin count keeps easing while the frame is
  // hidden.
  if (!visible || core::is_intro_running()) return;

  step_tab_bar();
  ui_header_button_step(header_buttons_, *this, core::screen_shift_top());
  if (active_menu_ != Menu::add_contact && !is_chat_open() && is_back_button_pressed(*this)) ask_to_leave_game();
}

// A chat may have opened or closed since the frame's own step.
void o_menu_top_and_bottom::on_end_step() { update_visibility(); }

void o_menu_top_and_bottom::step_tab_bar() {
  if (active_menu_ == Menu::add_contact || ports().is_ads_control_lock()) return;
  if (is_pop_up_showed() || is_ui_transition_in_progress()) return;
  const std::optional<Menu> tab = tab_at(pointer().position);
  // Every press is noted, on the bar or off it, so a touch that began elsewhere cannot switch tabs
  // when it ends on the bar. A finger may slide from one tab to another; the one under the release
  // is opened.
  if (pointer().is_pressed) is_tab_bar_pressed_ = tab.has_value();
  if (!tab || !pointer().is_released || !is_tab_bar_pressed_) return;
  is_tab_bar_pressed_ = false;
  // Compared before go_to changes the active menu. Tapping the open tab gives no vibration, and
  // go_to then does nothing.
  if (tab != active_menu_) core::vibration_tap();
  go_to(*tab);
}

void o_menu_top_and_bottom::paint() const {
  const Menu menu = active_menu_.value_or(Menu::chats);
  const double top = core::screen_shift_top();
  draw_top_bar();
  draw_text(language_interface_get_string(menu_get_label(menu)), {view_size().x / 2, top + kHeaderHeight / 2},
            {.font = core::f_chat_bold, .color = kWhite, .anchor = Anchor::centre, .wrap = kTitleWidth});
  if (shows_lives(menu)) draw_lives_countdown();
  if (menu != Menu::add_contact) draw_tab_bar(menu);
  ui_header_button_draw(header_buttons_, top);
}

void menu_register_screen(Menu menu, ScreenFactory factory) { state<Screens>().factories[menu] = std::move(factory); }

bool menu_go_to(Menu menu) {
  auto* frame = find<o_menu_top_and_bottom>();
  return frame && frame->go_to(menu);
}

std::optional<Menu> active_menu() {
  const auto* frame = find<o_menu_top_and_bottom>();
  return frame ? frame->active_menu() : std::nullopt;
}

// The titles must keep the order of Menu, as the value is the index. An entry added to Menu
// without a title makes at() throw.
std::string_view menu_get_label(Menu menu) { return kTitles.at(static_cast<std::size_t>(menu)); }

void draw_menu_top_and_bottom() {
  if (const auto* frame = find<o_menu_top_and_bottom>()) frame->paint();
}

double menu_top_height() { return kHeaderHeight + core::screen_shift_top(); }

double red_dot_scale() {
  const auto* frame = find<o_menu_top_and_bottom>();
  return frame ? frame->red_dot_scale() : 1;
}

}  // namespace shell
