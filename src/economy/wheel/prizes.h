#pragma once

#include <array>

#include "core/wallet.h"
#include "economy/icons.h"

// What the sectors of the reward wheel pay. They count clockwise from the upper left.
namespace economy {

inline constexpr int kSectorCount = 6;

using SectorWeights = std::array<int, kSectorCount>;

// How likely each sector is for the owner of this wallet.
SectorWeights wheel_weights(const core::Wallet& wallet);
// A sector, by chance. That of a locked booster never wins.
int wheel_draw_sector(const SectorWeights& weights);

Icon wheel_prize_icon(int sector);
void wheel_pay_prize(int sector);

}  // namespace economy
