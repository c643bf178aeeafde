#pragma once

#include <string>
#include <vector>

#include "runtime/object.h"
#include "shell/marks.h"
#include "shell/menu.h"
#include "shell/ports.h"
#include "support/test_game.h"

namespace shell {

// A screen that notes the releases which reach it.
class PlainScreen : public runtime::Object {
 public:
  int releases = 0;

 private:
  void on_step() override;
};

class FakeChat : public runtime::Object, public ChatView {
 public:
  static constexpr double kMessageAreaHeight = 800;

  explicit FakeChat(std::string tab_name) : tab_name_(std::move(tab_name)) {}
  std::string open_tab_name() const override { return tab_name_; }
  bool is_photo_showed() const override { return shows_photo; }
  SwipeBack swipe_back() override;

  bool shows_photo = false;

 private:
  std::string tab_name_;
};

// The whole shell in English, on a trusted clock, with plain screens in place of the higher floors'.
class Phone : public support::TestGame {
 protected:
  // Long enough for a pop-up to appear or go, or for a slide to end.
  static constexpr int kSettleFrames = 40;

  Phone() { boot(); }

  // Starts over on the same save folder.
  void boot();
  void settle() { game->wait(kSettleFrames); }
  void tap_tab(Menu tab) { game->tap(menu_tab_icon_centre(tab)); }
  // Waits for the pop-up that has this choice, takes it, and lets the window go.
  void choose(const std::string& text);
  // Whether anything that went to the device since the last call holds the part.
  bool has_sent(const std::string& part);

  StoryStatus story;
};

}  // namespace shell
