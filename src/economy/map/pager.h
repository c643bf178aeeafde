#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace economy {

// The strip of pages of the level map, turned by dragging or with two arrows.
class Pager {
 public:
  // Jumps to the page that was shown last.
  void open();
  // A group that is not unlocked is ignored, and the strip eases back.
  void game_switch_level_group(int group);

  void step(bool is_control_available);
  // The finger is down, or has just let go, without having moved the strip: it means a cell.
  bool is_pointing() const { return is_pointing_; }

  double page_x(int group) const;
  // The unlocked groups whose pages reach into the view.
  std::vector<int> groups_in_view() const;

  void draw_arrows() const;
  std::string debug_readout() const;

 private:
  struct Arrow {
    int group_step = 0;
    double pressing_progress = 0;
  };

  struct Grip {
    double finger_x = 0;
    double scroll = 0;
  };

  bool is_shown(const Arrow& arrow) const;
  // Returns whether an arrow has the finger.
  bool step_arrows(bool is_control_available);
  // Returns whether the finger holds the strip.
  bool step_drag();
  double scroll_target() const;
  double scroll_progress() const;
  double drag_distance() const;

  int current_level_group_ = 0;
  // Page g is centred at -g page widths.
  double scroll_ = 0;
  std::array<Arrow, 2> arrows_{{{-1}, {+1}}};
  std::optional<Grip> grip_;
  bool is_turning_by_arrow_ = false;
  bool is_pointing_ = false;
};

}  // namespace economy
