/*
 * Holds the wheel's prizes and decides how likely they are, how they look and what they pay. The
 * sector number ties the steps together: wheel_weights gives a weight per sector,
 * wheel_draw_sector draws one by those weights, and the icon and the payment look up the same
 * number in kRewards.
 */
#include "economy/wheel/prizes.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "economy/rewards.h"
#include "runtime/random.h"
#include "shell/painters.h"

namespace economy {
using namespace runtime;
using core::BoosterType;

namespace {

constexpr Sprite kTwoCoins{"s_ui_reward_two_coins"};

struct wheel_reward {
  enum class Kind { coins, booster, life };

  Kind kind = Kind::coins;
  // Once every booster is unlocked; until then all sectors weigh the same.
  int weight = 1;
  int amount = 1;
  BoosterType booster{};
};

using Kind = wheel_reward::Kind;

// The place in the table is the sector number, so moving a row moves its prize on the wheel. The
// weights add up to 10, which gives the two coins 2 chances in 10 and the life 1.
constexpr std::array<wheel_reward, kSectorCount> kRewards{{
    {.kind = Kind::coins, .weight = 2, .amount = 2},
    {.kind = Kind::booster, .weight = 2, .booster = BoosterType::shot},
    {.kind = Kind::coins, .weight = 2},
    {.kind = Kind::booster, .booster = BoosterType::color_hit},
    {.kind = Kind::life},
    {.kind = Kind::booster, .weight = 2, .booster = BoosterType::shuffle},
}};

}  // namespace

SectorWeights wheel_weights(const core::Wallet& wallet) {
  const bool has_every_booster = std::ranges::all_of(wallet.player_is_booster_unlocked, std::identity{});
  SectorWeights weights{};
  std::ranges::transform(kRewards, weights.begin(), [&](const wheel_reward& reward) {
    // A single life is worth nothing while lives are endless, so its sector cannot be drawn; the
    // full weights then add up to 9.
    if (reward.kind == Kind::life && wallet.player_is_endless_lives) return 0;
    return has_every_booster ? reward.weight : 1;
  });
  return weights;
}

// Puts each sector into a pile as often as its weight says and picks one entry evenly. Locked
// boosters are left out whatever they weigh: with shot alone unlocked and equal weights, the pile
// is 0, 1, 2, 4. The coin sectors keep it from being empty, as wheel_weights gives them at least
// 1.
int wheel_draw_sector(const SectorWeights& weights) {
  std::vector<int> pile;
  for (int sector = 0; sector < kSectorCount; ++sector) {
    const wheel_reward& reward = kRewards[sector];
    if (reward.kind == Kind::booster && !core::wallet().is_unlocked(reward.booster)) continue;
    pile.insert(pile.end(), weights[sector], sector);
  }
  return chance().pick(pile);
}

Icon wheel_prize_icon(int sector) {
  // at() throws for a number outside the wheel instead of reading past the table.
  const wheel_reward& reward = kRewards.at(sector);
  if (reward.kind == Kind::booster) return booster_icon(reward.booster);
  if (reward.kind == Kind::life) return {shell::kLifeIcon};
  return {reward.amount == 1 ? shell::kCoinIcon : kTwoCoins};
}

void wheel_pay_prize(int sector) {
  const wheel_reward& reward = kRewards.at(sector);
  switch (reward.kind) {
    case Kind::coins: return game_reward_n_coins(reward.amount);
    case Kind::booster: return game_reward_n_boosters(reward.booster, reward.amount);
    case Kind::life: return game_reward_n_lives(reward.amount);
  }
}

}  // namespace economy
