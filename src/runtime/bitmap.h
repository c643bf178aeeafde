#pragma once

#include <cstdint>
#include <vector>

#include "runtime/geometry.h"

namespace runtime {

// Pixels in memory, row by row: RGBA, or a single channel of coverage.
struct Bitmap {
  static constexpr int kRgba = 4;

  Bitmap() = default;
  Bitmap(int columns, int rows, int channel_count = kRgba)
      : width(columns),
        height(rows),
        channels(channel_count),
        bytes(static_cast<std::size_t>(columns) * rows * channel_count) {}

  int pitch() const { return width * channels; }
  std::uint8_t* at(int x, int y) { return bytes.data() + y * pitch() + x * channels; }
  const std::uint8_t* at(int x, int y) const { return bytes.data() + y * pitch() + x * channels; }

  int width = 0;
  int height = 0;
  int channels = kRgba;
  std::vector<std::uint8_t> bytes;
};

// Shrinks a part of the source: each new pixel is the mean of the area it covers, with 0 outside the source.
Bitmap resampled(const Bitmap& source, Rect part, int width, int height);

// Close to a Gaussian blur, with 0 outside the source.
Bitmap blurred(const Bitmap& source, double radius);

}  // namespace runtime
