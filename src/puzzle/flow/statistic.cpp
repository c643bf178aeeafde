/*
 * Keeps what one level variant has used up as a single vector of ints, read from the statistic
 * file under the level's id on construction. Changes are made in memory and then written back
 * whole by count_coins, through which a booster use passes as well.
 */
#include "puzzle/flow/statistic.h"

#include "core/value_files.h"

namespace puzzle {
namespace {

constexpr std::array<int, core::kBoosterTypes.size()> kBoosterWorth{2, 5, 8};

constexpr std::size_t index_of(core::BoosterType booster) { return static_cast<std::size_t>(booster); }

}  // namespace

LevelStatistic::LevelStatistic(LevelId id)
    : key_(id.to_string()), totals_(core::file_get_value(core::kStatisticFile, key_, std::vector<int>{})) {
  // A level with no entry yet starts from an empty list; this fills in the zeros that indexing and
  // back() rely on.
  totals_.resize(core::kBoosterTypes.size() + 1);
}

void LevelStatistic::count_booster_use(core::BoosterType booster) {
  // Not saved by itself: the count_coins call that follows writes both changes at once.
  ++totals_[index_of(booster)];
  count_coins(kBoosterWorth[index_of(booster)]);
}

void LevelStatistic::count_coins(int coins) {
  totals_.back() += coins;
  core::file_set_value(core::kStatisticFile, key_, totals_);
}

int LevelStatistic::uses(core::BoosterType booster) const { return totals_[index_of(booster)]; }

}  // namespace puzzle
