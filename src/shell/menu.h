#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "runtime/ref.h"
#include "runtime/world.h"
#include "shell/header_buttons.h"

namespace shell {

// The first five have a button in the tab bar.
enum class Menu { chats, calls, game, reward, settings, add_contact };
inline constexpr int kTabCount = 5;

// The frame of the phone's main menu: the top bar, the tab bar, and whichever screen is open between them.
class o_menu_top_and_bottom : public runtime::Object {
 public:
  static constexpr int kDepth = -5;

  bool go_to(Menu menu);
  std::optional<Menu> active_menu() const { return active_menu_; }
  double red_dot_scale() const { return tween_red_dot_scale_; }
  void paint() const;

 private:
  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_draw() override { paint(); }

  void set_header_buttons(Menu menu);
  void update_counters();
  void update_visibility();
  void step_tab_bar();

  std::optional<Menu> active_menu_;
  runtime::Ref<Object> screen_;
  HeaderButtons header_buttons_;
  double player_coins_smooth_ = 0;
  double tween_red_dot_scale_ = 1;
  bool is_tab_bar_pressed_ = false;
};

// How a menu's screen is made. The frame destroys it at the next switch. Register before the frame is created;
// the settings screen is known already, and a menu without a screen stays empty.
using ScreenFactory = std::function<runtime::Object&()>;
void menu_register_screen(Menu menu, ScreenFactory factory);

template <class Screen>
void menu_register_screen(Menu menu) {
  menu_register_screen(menu, []() -> runtime::Object& { return runtime::create<Screen>(0); });
}

// False when that menu is open already, or there is no frame.
bool menu_go_to(Menu menu);
// Nothing without a frame.
std::optional<Menu> active_menu();
// The interface key of the menu's title.
std::string_view menu_get_label(Menu menu);

// Paints the frame even while it is hidden, for a snapshot.
void draw_menu_top_and_bottom();

// The heights of the two bars, safe insets included.
double menu_top_height();
double menu_bottom_height();
runtime::Vec2 menu_tab_icon_centre(Menu tab);

// Swings between 1 and 1.4; everything that asks for attention pulses with it.
double red_dot_scale();
// The pulsing dot of the tab bar.
void draw_red_dot(runtime::Vec2 centre);

}  // namespace shell
