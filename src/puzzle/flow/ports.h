#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/wallet.h"

namespace puzzle {

enum class level_result {
  won,
  lost,
  left,  // before the first move or with endless lives: no life is lost
};

// How a level went, in the order in which analytics lists it.
struct LevelEndReport {
  std::string level;
  int seconds = 0;
  // Over all plays of this variant.
  int shuffle_uses = 0;
  int shot_uses = 0;
  int color_hit_uses = 0;
  int turns_made = 0;
  int extra_turns = 0;
  bool is_won = false;
  // Over all plays of this variant; -1 unless it was won.
  int coins_spent = 0;
  int coins = 0;
  // The progress of the first four goals when the turns first ran out, or else at the end.
  std::array<int, 4> goal_values{};
  int play_hours = 0;
  int hours_since_first_launch = 0;
};

// What a level needs of the floors above it. Unconnected, it plays all the same.
struct Ports {
  // The level map shows itself again and takes the result.
  std::function<void(level_result)> hand_back = [](level_result) {};

  std::function<void()> open_coins_shop = [] {};
  std::function<void(core::BoosterType)> open_booster_shop = [](core::BoosterType) {};

  std::function<void(const LevelEndReport&)> report_level_end = [](const LevelEndReport&) {};
  // One of the item, in the group "add turns", for that many of the currency "coin".
  std::function<void(const std::string& item, int price)> report_turns_purchase = [](const std::string&, int) {};
};

Ports& ports();

}  // namespace puzzle
