/*
 * Draws numbers from one 64-bit state.
 */
#include "runtime/random.h"

namespace runtime {

// SplitMix64.
std::uint64_t Random::next() {
  std::uint64_t z = state_ += 0x9E3779B97F4A7C15ULL;
  z = (z ^ z >> 30U) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ z >> 27U) * 0x94D049BB133111EBULL;
  return z ^ z >> 31U;
}

// Keeps the top 53 bits, as many as a double holds exactly.
double Random::unit() { return static_cast<double>(next() >> 11U) * 0x1p-53; }

int Random::integer(int low, int high) {
  if (high <= low) return low;
  // Widened first, since the span of two ints can overflow an int.
  const auto choices = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
  return static_cast<int>(low + static_cast<std::int64_t>(next() % choices));
}

}  // namespace runtime
