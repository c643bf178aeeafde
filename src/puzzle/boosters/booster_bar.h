#pragma once

#include <optional>
#include <string>

#include "puzzle/boosters/boosters.h"

namespace puzzle {

// The bar under the board: a badge for each unlocked booster, and the armed one's hint and cancel mark.
class o_booster_bar : public BoardObject {
 public:
  explicit o_booster_bar(o_dots_core& level);

  // A new booster's badge has its place at once, but stays out of sight until it springs in.
  void hide_badge(core::BoosterType booster) { badges_[booster].scale = 0; }
  void spring_in(core::BoosterType booster);
  // The badge jumps, and its count runs from what it shows now to what the wallet will hold.
  void bounce(core::BoosterType booster);

  // Nothing for a booster that is locked.
  std::optional<runtime::Vec2> badge_centre(core::BoosterType booster) const;
  int shown_count(core::BoosterType booster) const;

 private:
  struct Badge {
    std::string hint;
    std::optional<double> x;
    double scale = 1;
    // 0 at rest, 1 armed.
    double pressing_progress = 0;
  };
  struct Bounce {
    std::optional<core::BoosterType> booster;
    double height = 0;
    int count_before = 0;
    double count_run = 0;
    runtime::Tween jump;
    runtime::Tween counting;
  };

  void on_create() override;
  void on_end_step() override;
  void on_draw() override;

  void place_badges();
  void step_cancel();
  void step_badge(core::BoosterType booster, runtime::Vec2 centre);
  void draw_badge(core::BoosterType booster, runtime::Vec2 centre) const;
  double cancel_mark_y() const;

  o_dots_core& level_;
  PerBooster<Badge> badges_;
  Bounce bounce_;
  double cancel_progress_ = 0;
};

// For the shop, just before it adds a bought booster to the wallet. Does nothing when no level is open.
void dots_booster_bounce(core::BoosterType booster);

}  // namespace puzzle
