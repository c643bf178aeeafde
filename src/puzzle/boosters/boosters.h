#pragma once

#include <optional>

#include "core/wallet.h"
#include "puzzle/board/effects.h"

namespace puzzle {

class o_dots_core;

template <class Value>
using PerBooster = EnumArray<core::BoosterType, Value, core::kBoosterTypes.size()>;

// The booster that the player has armed, the marks on its targets, and its use on a cell. A use costs no turn.
class Boosters {
 public:
  explicit Boosters(o_dots_core& level) : level_(level) {}

  std::optional<core::BoosterType> selected() const { return selected_; }
  // A press on its badge: arms it, puts it away if it is armed, or opens its shop when none is left.
  void toggle(core::BoosterType booster);
  void put_away();

  // In the level's begin step: a release over a cell that suits the armed booster uses it there.
  void step();

 private:
  void arm(core::BoosterType booster);
  void use(core::BoosterType booster, Piece& target);
  void highlight_color_hit_targets();
  void set_dots_trembling(bool is_on);

  o_dots_core& level_;
  std::optional<core::BoosterType> selected_;
  BoosterPulse pulse_;
};

}  // namespace puzzle
