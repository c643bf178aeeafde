/*
 * Resizes and blurs bitmaps with a box filter that averages the source area under each new pixel.
 * One pass filters along the rows and transposes, so an even number of passes treats both axes and
 * restores the orientation. The two public functions differ only in the start, step and width that
 * they give the filter.
 */
#include "runtime/bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace runtime {
namespace {

// New pixel i covers `width` source pixels from `first + i * step`.
struct BoxFilter {
  double first;
  double step;
  double width;
  int count;
};

// Filters the rows and turns them into columns, so that two calls filter both ways.
Bitmap filter_and_transpose(const Bitmap& source, const BoxFilter& filter) {
  Bitmap result(source.height, filter.count, source.channels);
  std::vector<float> weights;
  for (int i = 0; i < filter.count; ++i) {
    const double left = filter.first + i * filter.step;
    const double right = left + filter.width;
    const int begin = std::clamp(static_cast<int>(std::floor(left)), 0, source.width);
    weights.clear();
    for (int x = begin; x < source.width && x < right; ++x) {
      // The weight is the covered share of the full width: a span from 0.5 to 2.5 gives pixels 0,
      // 1 and 2 the weights 0.25, 0.5 and 0.25. What lies outside the source adds nothing, yet the
      // divisor stays.
      weights.push_back(static_cast<float>((std::min(x + 1.0, right) - std::max<double>(x, left)) / filter.width));
    }
    for (int y = 0; y < source.height; ++y) {
      // Starting at a half makes the truncating cast below round to nearest.
      std::array<float, Bitmap::kRgba> sums = {0.5F, 0.5F, 0.5F, 0.5F};
      const std::uint8_t* in = source.at(begin, y);
      for (const float weight : weights) {
        for (int c = 0; c < source.channels; ++c) sums[c] += weight * *in++;
      }
      std::uint8_t* out = result.at(y, i);
      for (int c = 0; c < source.channels; ++c) out[c] = static_cast<std::uint8_t>(sums[c]);
    }
  }
  return result;
}

}  // namespace

Bitmap resampled(const Bitmap& source, Rect part, int width, int height) {
  const Vec2 step = part.size() / Vec2{width, height};
  return filter_and_transpose(filter_and_transpose(source, {part.x, step.x, step.x, width}),
                              {part.y, step.y, step.y, height});
}

Bitmap blurred(const Bitmap& source, double radius) {
  constexpr int kRounds = 2;
  // Two rounds share the radius: radius 2 gives width 3, so pixel i averages i - 1 to i + 1.
  const double width = 1 + 2 * radius / kRounds;
  Bitmap result = source;
  for (int pass = 0; pass < 2 * kRounds; ++pass) {
    result = filter_and_transpose(result, {(1 - width) / 2, 1, width, result.width});
  }
  return result;
}

}  // namespace runtime
