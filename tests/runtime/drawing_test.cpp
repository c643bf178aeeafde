/*
 * Draws shapes, surfaces, sprites and text in a running game and checks single pixels, line breaks
 * and the list of visible texts. Most tests hand a paint function to show, which runs it for a
 * frame, and then read the screen. Red is drawn on a white ground, so the green channel tells the
 * cover: 0 is solid red, 255 is untouched ground.
 */
#include <gmock/gmock.h>

#include "runtime/draw.h"
#include "runtime/engine.h"
#include "runtime/sprite.h"
#include "runtime/surface.h"
#include "runtime/text.h"
#include "runtime/view.h"
#include "runtime/world.h"
#include "support/painter.h"
#include "support/test_game.h"

namespace runtime {
namespace {

constexpr Color kRed = color_hex(0xFF0000);
constexpr Font kFont{Face::regular, 30};

using support::Painter;

class DrawingTest : public support::TestGame {
 protected:
  void show(std::function<void()> paint) {
    // The painter of an earlier call goes first, or its drawing would mix with the new one.
    destroy_all<Painter>();
    create<Painter>(0, std::move(paint));
    game->wait();
  }
  // How much of the white ground shows through something red.
  int green_at(int x, int y) { return game->pixel({x, y}).g; }
  static std::vector<std::string_view> lines_of(std::string_view text, double wrap) {
    std::vector<std::string_view> lines;
    for (const TextLine& line : engine().fonts.lay_out(text, {.font = kFont, .wrap = wrap}).lines) {
      lines.push_back(line.text);
    }
    return lines;
  }
};

TEST_F(DrawingTest, ShapesHaveSoftEdgesAndRespectClipAndCamera) {
  camera() = {0, 0, 320, 571};
  show([] {
    draw_disc({50, 50}, 20.25, kRed);
    draw_arc({200, 50}, 20, 30, 0, 90, kRed, Cap::round);
    const Clip clip({0, 100, 50, 50});
    draw_rect({0, 100, 100, 50}, kRed);
  });
  EXPECT_EQ(green_at(100, 100), 0);
  // The camera gives two pixels to a unit. The disc ends at 50 + 20.25 = 70.25 units, which is
  // 140.5 pixels, the middle of pixel 140, so about half of the white shows through.
  EXPECT_NEAR(green_at(140, 100), 128, 30);
  // Angles run from the right towards the top: this pixel is up and to the right of the arc's
  // centre, and the next one, below the centre, stays white.
  EXPECT_EQ(green_at(435, 65), 0);
  EXPECT_EQ(green_at(435, 135), 255);
  EXPECT_EQ(green_at(99, 250), 0);
  EXPECT_EQ(green_at(100, 250), 255);
}

TEST_F(DrawingTest, SurfacesKeepTheirAlphaAndBlur) {
  const Surface half = paint_surface({100, 100}, [] { draw_rect({0, 0, 50, 100}, {kRed, 0.5}); });
  show([&] {
    draw_surface(half, {0, 0});
    draw_surface(half, {0, 100}, {.alpha = 0.5});
    draw_surface(half, {0, 200}, {.blur_radius = 10});
  });
  EXPECT_NEAR(game->pixel({25, 50}).r, 255, 1);
  EXPECT_NEAR(green_at(25, 50), 128, 2);
  // Half of a half covers a quarter, which leaves 255 * 0.75 = 191 of the white.
  EXPECT_NEAR(green_at(25, 150), 191, 2);
  EXPECT_EQ(green_at(52, 50), 255);
  // The red ends at x = 50, so only the blur can tint this pixel; the unblurred copy above is pure
  // white at the same x.
  EXPECT_LT(green_at(52, 250), 235);
}

TEST_F(DrawingTest, SpritesTintMirrorAndMask) {
  write_data("sprites/test/manifest.json", R"({"half": {"size": [100, 100], "origin": [0, 0]}})");
  write_data("sprites/test/half.svg", R"(<svg width="10" height="10"><rect width="5" height="10" fill="#fff"/></svg>)");
  relaunch();
  show([] {
    const Sprite half = sprite_named("half").value();
    // Mirrored about its origin at x = 200, the sprite covers 100 to 200, and its filled left half
    // lands on 150 to 200.
    draw_sprite(half, {200, 0}, {.scale = {-1, 1}, .color = kRed});
    // A radius of half the side masks the square to a circle, which cuts off the corner at (5,
    // 205).
    draw_sprite_stretched(half, {0, 200, 100, 100}, {.color = kRed, .corner_radius = 50});
  });
  EXPECT_EQ(green_at(175, 50), 0);
  EXPECT_EQ(green_at(125, 50), 255);
  EXPECT_EQ(green_at(25, 250), 0);
  EXPECT_EQ(green_at(5, 205), 255);
}

TEST_F(DrawingTest, ABrokenPictureIsNamed) {
  write_data("photo/torn.jpg", "not a picture");
  EXPECT_FALSE(sprite_load("photo/torn.jpg"));
  EXPECT_TRUE(game->has_output("photo/torn.jpg: the picture does not decode"));
}

TEST_F(DrawingTest, TextWrapsAtSpacesAndBreaksLongWords) {
  const double width = text_width("один два", kFont);
  // The wrap is exactly as wide as the first line, which must still fit. The space at the break is
  // dropped and the empty line is kept.
  EXPECT_THAT(lines_of("один два три\n\nend", width), testing::ElementsAre("один два", "три", "", "end"));
  EXPECT_THAT(lines_of("mmmmm", text_width("mmm", kFont)), testing::ElementsAre("mmm", "mm"));
  // A path breaks after a folder's name where it can, but never leaves a slash alone on a line.
  EXPECT_THAT(lines_of("/home/quendrel/saves", text_width("/home/quendrel/sa", kFont)),
              testing::ElementsAre("/home/quendrel/", "saves"));
  EXPECT_THAT(lines_of("/mmmmm", text_width("/mmm", kFont)), testing::ElementsAre("/mmm", "mm"));
  EXPECT_DOUBLE_EQ(text_height("a\nb", kFont), 2 * line_height(kFont));
  EXPECT_LT(text_width("AV", kFont), text_width("A", kFont) + text_width("V", kFont));
}

TEST_F(DrawingTest, OnlyTextsOnTheScreenAreListed) {
  show([] {
    draw_text("below", {0, 5000}, {});
    draw_text("faded", {0, 0}, {.alpha = 0});
    draw_surface(paint_surface({200, 100},
                               [] {
                                 draw_text("inside", {100, 50}, {.anchor = Anchor::centre});
                               }),
                 {20, 30});
  });
  ASSERT_EQ(game->texts().size(), 1);
  // The text's place in the surface, {100, 50}, is moved by the surface's own place, {20, 30}.
  EXPECT_NEAR(distance(game->texts()[0].box.centre(), {120, 80}), 0, 1e-9);
}

}  // namespace
}  // namespace runtime
