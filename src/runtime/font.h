#pragma once

namespace runtime {

enum class Face { thin, light, regular, medium, bold, italic, mono };
inline constexpr int kFaceCount = static_cast<int>(Face::mono) + 1;

struct Font {
  Face face = Face::regular;
  // The em, in view pixels. A line is about 1.21 times as high.
  double size = 28;

  friend constexpr bool operator==(const Font&, const Font&) = default;
};

}  // namespace runtime
