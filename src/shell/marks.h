#pragma once

#include <functional>
#include <string>

#include "runtime/action.h"
#include "runtime/geometry.h"

// What screens of the higher floors add as a base class, so that the shell knows they are there.
namespace shell {

// What a swipe from the left edge moves, and what it leads to.
struct SwipeBack {
  std::function<void()> paint_front;
  std::function<void()> paint_behind;
  runtime::Action end_action;
  // A swipe starts only between the top of the screen and this height.
  double zone_height = 0;
};

// The open chat. The menu frame hides while the object is visible.
class ChatView {
 public:
  virtual std::string open_tab_name() const = 0;
  virtual bool is_photo_showed() const = 0;
  // For the chat info while that lies on top, else for the chat itself.
  virtual SwipeBack swipe_back() = 0;

 protected:
  ~ChatView() = default;
};

// The info screen over a chat.
class ChatInfoView {};

// The stars that fly onto the level map after a win.
class StarRewardEffect {};

// The level map, as the interface tutorial sees it. Positions are on the screen and follow the scroll.
class LevelMapView {
 public:
  virtual bool is_hacking() const = 0;
  virtual bool is_newest_group_hacked() const = 0;
  // The first level of the first group is being played.
  virtual bool is_playing_first_level() const = 0;
  // The middle of the newest unlocked group's page.
  virtual double newest_group_x() const = 0;
  virtual runtime::Vec2 first_level_position() const = 0;

 protected:
  ~LevelMapView() = default;
};

bool is_chat_open();

}  // namespace shell
