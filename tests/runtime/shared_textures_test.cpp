#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "runtime/draw.h"
#include "runtime/engine.h"
#include "runtime/maths.h"
#include "runtime/sdl/image_file.h"
#include "runtime/sdl/window.h"
#include "runtime/sprite.h"
#include "runtime/surface.h"
#include "runtime/world.h"
#include "support/painter.h"
#include "support/test_game.h"

namespace runtime {
namespace {

constexpr Color kRed = color_hex(0xD03040);
// Full-bleed squares with a stripe at each edge, so that a picture that filters in its neighbour shows it.
// A ring with clear space round it, which is trimmed away.
constexpr const char* kManifest = R"({"a": {"size": [100, 100]}, "b": {"size": [100, 100]},
                                      "c": {"size": [100, 100]}, "d": {"size": [100, 100]},
                                      "ring": {"size": [100, 100]}})";
constexpr const char* kRing =
    R"(<svg width="10" height="10"><circle cx="4" cy="6" r="2" fill="none" stroke="#fff" stroke-width="1"/></svg>)";

std::string square(const char* fill, const char* edge) {
  return fmt::format(R"(<svg width="10" height="10"><rect width="10" height="10" fill="{}"/>)"
                     R"(<rect width="10" height="1" fill="{}"/><rect width="1" height="10" fill="{}"/></svg>)",
                     fill, edge, edge);
}

using support::Painter;

// Sprites at fractional places and sizes, turned, tinted, masked and mirrored, with shapes between them.
void busy_scene(Sprite first, Sprite second) {
  draw_sprite_stretched(first, {10.3, 10.6, 61.7, 61.7});
  draw_ring({120, 40}, 10, 20.4, kRed);
  draw_sprite(second, {200, 60}, {.scale = {-0.55, 0.7}, .angle = 17, .color = kRed});
  draw_line({10, 100}, {300, 130}, {kRed, 0.5}, 3, Cap::round);
  draw_sprite_stretched(first, {10.5, 140.25, 90, 90}, {.alpha = 0.6, .corner_radius = 20});
  draw_sprite(second, {200, 190}, {.scale = 0.37});
  draw_rect({250, 150, 40, 40}, {kRed, 0.3});
  const Sprite ring = sprite_named("ring").value();
  draw_sprite(ring, {330.4, 60.7}, {.scale = {-0.8, 0.9}, .angle = 33, .color = kRed, .alpha = 0.8});
  draw_sprite_stretched(ring, {300.5, 150.5, 50, 70}, {.corner_radius = 10});
}

class SharedTexturesTest : public support::TestGame {
 protected:
  SharedTexturesTest() {
    write_data("sprites/test/manifest.json", kManifest);
    write_data("sprites/test/a.svg", square("#2060c0", "#ffe000"));
    write_data("sprites/test/b.svg", square("#30a050", "#ff00ff"));
    write_data("sprites/test/c.svg", square("#804020", "#00ffff"));
    write_data("sprites/test/d.svg", square("#101010", "#ff8000"));
    write_data("sprites/test/ring.svg", kRing);
    relaunch();
  }

  Bitmap shot(std::function<void()> paint) {
    destroy_all<Painter>();
    create<Painter>(0, std::move(paint));
    game->wait();
    const std::string path = save_folder.path() + "/shot.png";
    game->screenshot(path);
    return decode_image(path).value();
  }

  // The renderer lets go of a sprite's picture at the next whole second of frames drawn.
  void let_go(Sprite sprite) {
    sprite_free(sprite);
    for (int frame = 0; frame < kFramesPerSecond; ++frame) game->pixel({0, 0});
  }
};

int largest_difference(const Bitmap& a, const Bitmap& b) {
  int largest = 0;
  for (std::size_t i = 0; i < a.bytes.size(); ++i) largest = std::max(largest, std::abs(a.bytes[i] - b.bytes[i]));
  return largest;
}

TEST_F(SharedTexturesTest, SpritesOnASharedTextureLookAsTheyDoAlone) {
  const auto sprite = [](const char* name) { return sprite_named(name).value(); };
  const Bitmap alone = shot([&] { busy_scene(sprite("a"), sprite("b")); });
  const Bitmap alone_later = shot([&] { busy_scene(sprite("d"), sprite("c")); });

  relaunch();
  sprite_folder_share_textures("test");
  const Bitmap shared = shot([&] { busy_scene(sprite("a"), sprite("b")); });
  // A sprite let go leaves room that a later one of the same size takes.
  let_go(sprite("a"));
  const Bitmap shared_later = shot([&] { busy_scene(sprite("d"), sprite("c")); });

  // Texture coordinates in a larger texture round differently now and then, by no more than a step of colour.
  EXPECT_LE(largest_difference(alone, shared), 1);
  EXPECT_LE(largest_difference(alone_later, shared_later), 1);
  EXPECT_GT(largest_difference(alone, alone_later), 100);
}

// A sprite shown through a shrunk surface is rasterised at the surface's size, not at its own; so is its text.
void scene_with_surface(Sprite first, Sprite second) {
  busy_scene(first, second);
  draw_text("Made ahead", {20.3, 300.6}, {.font = {Face::regular, 30}, .color = kRed});
  const Surface inset = paint_surface({100, 100}, [&] {
    draw_sprite_stretched(second, {0, 0, 100, 100});
    draw_text("inset", {10, 40}, {.font = {Face::bold, 20}});
  });
  draw_surface_stretched(inset, {400, 10, 23, 23});
}

TEST_F(SharedTexturesTest, PicturesAndTextMadeAheadAreDrawnWithoutTheirFiles) {
  const auto sprite = [](const char* name) { return sprite_named(name).value(); };
  for (const bool shares : {false, true}) {
    SCOPED_TRACE(shares ? "shared" : "alone");
    relaunch();
    if (shares) sprite_folder_share_textures("test");
    const Bitmap drawn = shot([&] { scene_with_surface(sprite("a"), sprite("b")); });

    Engine& engine = game->engine();
    Window window(engine, "", Window::Kind::off_screen);
    window.show();
    FrameAhead ahead = rasterise_ahead(engine.last_frame(), engine.view_size, engine.sprites, engine.fonts);
    EXPECT_EQ(ahead.lines.size(), 2);
    window.adopt(ahead);
    // Were any picture looked up by another key than the one it was rasterised for, it would be missing now.
    for (const char* name : {"a.svg", "b.svg", "ring.svg"}) {
      std::filesystem::remove(data_folder.path() + "/sprites/test/" + name);
    }
    EXPECT_EQ(largest_difference(drawn, window.capture_last_frame()), 0);

    // A line is drawn from what was typeset ahead, not typeset again.
    for (auto& [key, ink] : ahead.lines) std::ranges::fill(ink.coverage.bytes, 255);
    Window blotted(engine, "", Window::Kind::off_screen);
    blotted.show();
    blotted.adopt(std::move(ahead));
    EXPECT_GT(largest_difference(drawn, blotted.capture_last_frame()), 100);
    // Back for the next round.
    write_data("sprites/test/a.svg", square("#2060c0", "#ffe000"));
    write_data("sprites/test/b.svg", square("#30a050", "#ff00ff"));
    write_data("sprites/test/ring.svg", kRing);
  }
}

// How far the green of each pixel near a red disc on white is from the disc's exact cover, the edge fading over
// one pixel across the circle.
int largest_error_of_disc(const Bitmap& shot, Vec2 centre, double radius) {
  constexpr int kFull = 255;
  const int green = kRed.g;
  int largest = 0;
  for (int y = static_cast<int>(centre.y - radius) - 2; y <= static_cast<int>(centre.y + radius) + 2; ++y) {
    for (int x = static_cast<int>(centre.x - radius) - 2; x <= static_cast<int>(centre.x + radius) + 2; ++x) {
      const double cover = std::clamp(radius + 0.5 - distance(Vec2{x + 0.5, y + 0.5}, centre), 0.0, 1.0);
      const int expected = round_to_int(kFull - cover * (kFull - green));
      largest = std::max(largest, std::abs(shot.at(x, y)[1] - expected));
    }
  }
  return largest;
}

TEST_F(SharedTexturesTest, ADiscAmongSharedPicturesIsDrawnFromTheirPageAndExactly) {
  // Centred on a half pixel, with a radius of whole quarters, where the picture of a disc is exact and a polygon
  // is not.
  constexpr Vec2 kCentre{120.5, 40.5};
  constexpr double kRadius = 20.75;
  const auto scene = [&] {
    draw_rect({0, 0, 420, 100}, kWhite);
    draw_sprite_stretched(sprite_named("a").value(), {300, 10, 40, 40});
    draw_disc(kCentre, kRadius, kRed);
  };
  const Bitmap polygon = shot(scene);
  relaunch();
  sprite_folder_share_textures("test");
  const Bitmap picture = shot(scene);

  EXPECT_LE(largest_error_of_disc(picture, kCentre, kRadius), 1);
  const int polygon_error = largest_error_of_disc(polygon, kCentre, kRadius);
  EXPECT_GT(polygon_error, 1);
  // Chords within a quarter of a pixel of the circle.
  EXPECT_LE(polygon_error, round_to_int(0.25 * (255 - kRed.g)) + 1);
}

TEST_F(SharedTexturesTest, DiscsStayExactOnAFullPage) {
  sprite_folder_share_textures("test");
  const auto on_the_page = [](auto draw) {
    return [=] {
      draw_rect({0, 0, 420, 200}, kWhite);
      draw_sprite_stretched(sprite_named("a").value(), {350, 10, 40, 40});
      draw();
    };
  };
  // Pictures of some three times as many pixels as a page has, a few sizes of them each frame, largest first.
  for (double radius = 59; radius >= 20; radius -= 1) {
    shot(on_the_page([=] {
      for (const double quarter : {0.0, 0.25, 0.5, 0.75}) {
        for (const Vec2 within : {Vec2{0, 0}, Vec2{0.5, 0}, Vec2{0, 0.5}}) {
          draw_disc(Vec2{120, 40} + within, radius + quarter, kRed);
        }
      }
    }));
  }
  // Two large discs of one size that the page has no pictures of: each takes the place of an older one.
  constexpr Vec2 kLeft{80.5, 80.5};
  constexpr Vec2 kRight{220.5, 80.5};
  const Bitmap picture = shot(on_the_page([&] {
    draw_disc(kLeft, 55, kRed);
    draw_disc(kRight, 55.25, kRed);
  }));
  EXPECT_LE(largest_error_of_disc(picture, kLeft, 55), 1);
  EXPECT_LE(largest_error_of_disc(picture, kRight, 55.25), 1);
}

}  // namespace
}  // namespace runtime
