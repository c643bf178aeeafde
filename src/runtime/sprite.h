#pragma once

#include <optional>
#include <string_view>

#include "runtime/asset_name.h"
#include "runtime/color.h"
#include "runtime/geometry.h"

namespace runtime {

// A picture of the manifests in "sprites/": `constexpr Sprite kCoin{"s_ui_coin"};`
// An empty sprite draws nothing; an unknown one is also reported.
using Sprite = AssetName<struct SpriteKind>;

// For a name that comes from data.
std::optional<Sprite> sprite_named(std::string_view name);
// A PNG or JPEG of the data folders, such as "photo/alley.jpg", with its origin at the top left and one view
// pixel to the pixel. Nothing, with a report, when it is missing or does not decode.
std::optional<Sprite> sprite_load(std::string_view data_path);
// Lets the sprites of a folder of "sprites/", such as "puzzle", share a few large textures. A screen that draws
// many of them by turns then goes to the graphics device in a few batches instead of one for each change of
// picture. What is drawn stays the same.
void sprite_folder_share_textures(std::string_view folder);
// Lets go of the pixels. The sprite stays good and is read again when it is next drawn.
void sprite_free(Sprite sprite);

Vec2 sprite_size(Sprite sprite);
int sprite_frames(Sprite sprite);

// One factor for both axes, or one each; a negative factor mirrors.
struct Scale {
  double x = 1;
  double y = 1;

  constexpr Scale() = default;
  constexpr Scale(double both) : x(both), y(both) {}  // NOLINT(google-explicit-constructor)
  constexpr Scale(double horizontal, double vertical) : x(horizontal), y(vertical) {}
};

struct SpriteStyle {
  // Wraps round.
  int frame = 0;
  Scale scale;
  double angle = 0;
  Color color = kWhite;
  double alpha = 1;
};

// Puts the sprite's origin at the position, and scales and turns it about that.
void draw_sprite(Sprite sprite, Vec2 position, const SpriteStyle& style = {});

struct StretchStyle {
  int frame = 0;
  Color color = kWhite;
  double alpha = 1;
  // Masks the picture; half the side of a square box makes it a disc.
  double corner_radius = 0;
};

// Fills the box with the sprite, whatever its origin.
void draw_sprite_stretched(Sprite sprite, Rect box, const StretchStyle& style = {});

}  // namespace runtime
