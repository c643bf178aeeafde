#pragma once

#include "puzzle/board/board.h"
#include "runtime/color.h"

namespace shell {
struct HeaderButtons;
}

namespace puzzle {

class TurnsCounterPulse;

// Of both of the level's bars.
inline constexpr runtime::Color kBarColor = runtime::color_hex(0xF0F0F0);

double top_bar_bottom();

// The back button, the goals and the turns that are left.
class o_level_top_bar : public BoardObject {
 public:
  o_level_top_bar(Board& owner, const shell::HeaderButtons& buttons, const TurnsCounterPulse& pulse)
      : BoardObject(owner), buttons_(buttons), pulse_(pulse) {}

 private:
  void on_end_step() override;
  void on_draw() override;
  void draw_goal(goal_key goal, double x, double width) const;
  void draw_turns() const;

  const shell::HeaderButtons& buttons_;
  const TurnsCounterPulse& pulse_;
  // How far a goal that has been met has given way to its check mark, 0 to 1.
  PerGoal<double> goal_fade_;
};

}  // namespace puzzle
