/*
 * Maps a dot colour to the colour it is drawn in. `dots_dot_colors_init` fixes the variant and the
 * greyness in shared palette state, and `dots_display_color` reads those two on each call, so
 * switching `is_gray_mode` alone leaves the dots unchanged until the next init.
 */
#include "puzzle/board/palette.h"

#include "runtime/world.h"

namespace puzzle {
using namespace runtime;
namespace {

using Colors = PerColor<Color>;

constexpr std::array<Colors, kColorVariants> kVariants{
    Colors{{Color{239, 40, 77}, {174, 206, 16}, {104, 168, 196}, {252, 209, 48}, {177, 55, 130}}},
    Colors{{Color{255, 32, 77}, {171, 203, 53}, {80, 170, 195}, {255, 206, 70}, {190, 56, 128}}},
    Colors{{Color{255, 58, 101}, {94, 216, 134}, {80, 170, 195}, {255, 197, 28}, {192, 50, 131}}},
};
constexpr Colors kGrayMode{{Color{134, 51, 51}, {75, 115, 55}, {69, 94, 158}, {252, 209, 48}, {126, 45, 110}}};

}  // namespace

DotsPalette& dots_palette() { return state<DotsPalette>(); }

void dots_dot_colors_init(int variant) {
  DotsPalette& palette = dots_palette();
  const bool is_variant = variant >= 0 && variant < kColorVariants;
  if (is_variant) palette.colors_variant = variant;
  // With variant -1, gray mode turns the dots grey and keeps the stored variant; outside gray mode
  // nothing changes, so grey dots stay grey.
  if (is_variant || palette.is_gray_mode) palette.is_gray_colors = palette.is_gray_mode;
}

Color dots_display_color(dots_color color) {
  const DotsPalette& palette = dots_palette();
  return palette.is_gray_colors ? kGrayMode[color] : kVariants.at(palette.colors_variant)[color];
}

}  // namespace puzzle
