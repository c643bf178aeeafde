#include "story/full_id.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "runtime/maths.h"

namespace story {

namespace {

constexpr double kPartsPerNode = 100;
// Keeps a number from a damaged save within an int.
constexpr double kLargestId = 1e9;

}  // namespace

FullId FullId::from_number(double number) {
  const double size = std::min(std::abs(number), kLargestId);
  const int node = static_cast<int>(size);
  return {node, runtime::round_to_int((size - node) * kPartsPerNode), number < 0};
}

std::optional<FullId> FullId::from_text(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || end != text.end() || !std::isfinite(number)) return {};
  return from_number(number);
}

double FullId::number() const {
  // One division gives the nearest real, which is written as 1.07; a sum could be written as 1.0700000000000001.
  const double size = (node * kPartsPerNode + part) / kPartsPerNode;
  return is_pending ? -size : size;
}

std::string FullId::text() const { return fmt::format("{:.{}f}", number(), part == 0 ? 0 : 2); }

}  // namespace story
