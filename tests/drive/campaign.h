/*
 * Builds the ids of the campaign's levels in ascending order, the variants inside each level: 90
 * times 3, or 270 in all.
 */
#pragma once

#include <vector>

#include "puzzle/level/level.h"

namespace drive {

inline constexpr int kLevelCount = 90;
inline constexpr int kVariantCount = 3;

// 1.1, 1.2, 1.3, 2.1...
inline std::vector<puzzle::LevelId> campaign() {
  std::vector<puzzle::LevelId> ids;
  for (int level = 1; level <= kLevelCount; ++level) {
    for (int variant = 1; variant <= kVariantCount; ++variant) ids.push_back({level, variant});
  }
  return ids;
}

}  // namespace drive
