/*
 * Tests a number against a closed range: both ends count, and NaN fails.
 */
#pragma once

namespace core {

constexpr bool in_range(double value, double low, double high) { return low <= value && value <= high; }

}  // namespace core
