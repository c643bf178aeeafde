#pragma once

#include <compare>
#include <map>
#include <optional>

#include "runtime/bitmap.h"
#include "runtime/draw_list.h"
#include "runtime/sdl/text_lines.h"
#include "runtime/sprite_catalog.h"

namespace runtime {

// What a sprite frame is rasterised for. Equal keys give the same pixels.
struct SpriteKey {
  const SpriteInfo* sprite;
  int frame;
  // The half octave of the longer side on the screen.
  int size_step;
  // A trimmed picture may keep only the part that is not clear, which is all that needs drawing of a plain quad.
  bool trims;

  // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads a defaulted comparison.
  friend auto operator<=>(const SpriteKey&, const SpriteKey&) = default;
};

// Sprite frames rasterised ahead of the frame that draws them.
using FramePictures = std::map<SpriteKey, Bitmap>;

// A sprite masked to rounded corners is drawn as a polygon over its whole box.
bool is_masked(const SpriteCommand& command);
// For a sprite drawn with that scale from its list to the screen.
SpriteKey key_of(const SpriteCommand& command, Vec2 scale);
// None when the file is missing or broken.
std::optional<Bitmap> rasterise(const SpriteKey& key, const SpriteCatalog& catalog);
// The pixels that a surface is drawn into at that place on the screen.
Vec2 surface_pixels(Rect on_screen);

// The pictures of a frame, made before the graphics device is there to take them.
struct FrameAhead {
  FramePictures pictures;
  FrameLines lines;
};

// Rasterises the sprite frames and typesets the lines of text that a frame draws when it is stretched over that
// many pixels, those of its surfaces among them. It reads only the frame, the catalogue, the fonts and files,
// without the graphics device, so it may run on another thread while the engine stands still. What does not
// decode is left out, for the renderer to report.
FrameAhead rasterise_ahead(const DrawList& frame, Vec2 pixels, const SpriteCatalog& catalog, FontBook& fonts);

}  // namespace runtime
