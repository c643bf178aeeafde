#pragma once

#include <string>
#include <vector>

#include "core/wallet.h"
#include "puzzle/level/level.h"

namespace puzzle {

// What has been spent on one level variant over all its plays. Every change is saved at once.
class LevelStatistic {
 public:
  explicit LevelStatistic(LevelId id);

  // Also counts what the booster is worth in coins, however the player came by it.
  void count_booster_use(core::BoosterType booster);
  void count_coins(int coins);

  int uses(core::BoosterType booster) const;
  int coins_spent() const { return totals_.back(); }

 private:
  std::string key_;
  // The uses of each booster, then the coins.
  std::vector<int> totals_;
};

}  // namespace puzzle
