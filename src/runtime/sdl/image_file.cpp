/*
 * Decodes pictures into RGBA bitmaps and encodes bitmaps as PNG. The file's ending picks the way
 * to a wanted size: an SVG is rasterised at it, a JPEG is decoded at a reduction, and what is
 * still too large is resampled.
 */
#include "runtime/sdl/image_file.h"

#include <SDL_image.h>

#include <algorithm>

#include "runtime/diagnostics.h"
#include "runtime/sdl/handles.h"
#include "runtime/sdl/jpeg_file.h"

namespace runtime {
namespace {

using StreamHandle = Handle<SDL_RWops, SDL_RWclose>;

std::optional<Bitmap> to_rgba(SDL_Surface* decoded) {
  // Takes the surface over at once, so it is freed on each way out. Null from a failed load ends
  // as none.
  const SurfaceHandle original(decoded);
  const SurfaceHandle rgba(original ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;
  return copy_pixels(*rgba);
}

}  // namespace

std::optional<Bitmap> decode_image(const std::string& path) { return to_rgba(IMG_Load(path.c_str())); }

std::optional<Bitmap> decode_image_at(const std::string& path, int width, int height) {
  if (path.ends_with(".svg")) {
    const StreamHandle file(SDL_RWFromFile(path.c_str(), "rb"));
    return file ? to_rgba(IMG_LoadSizedSVG_RW(file.get(), width, height)) : std::nullopt;
  }
  auto full = path.ends_with(".jpg") ? decode_jpeg_at_least(path, width, height) : decode_image(path);
  if (!full || (full->width <= width && full->height <= height)) return full;
  // Each side is limited by itself: 400 by 100 asked for at 200 by 200 becomes 200 by 100.
  return resampled(*full, {0, 0, full->width, full->height}, std::min(width, full->width),
                   std::min(height, full->height));
}

std::string encode_png(const Bitmap& rgba) {
  constexpr int kBitsPerPixel = 32;
  constexpr std::size_t kRoomForHeaders = 4096;
  // The surface only reads the pixels.
  const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.bytes.data()),
                                                                 rgba.width, rgba.height, kBitsPerPixel, rgba.pitch(),
                                                                 SDL_PIXELFORMAT_RGBA32));
  // The memory stream cannot grow, so the room is set beforehand: 100 by 100 pixels get 84,096
  // bytes.
  std::string png(2 * rgba.bytes.size() + kRoomForHeaders, '\0');
  const StreamHandle memory(SDL_RWFromMem(png.data(), static_cast<int>(png.size())));
  // The 0 leaves the stream open, so that its position can still tell how many bytes were written.
  if (IMG_SavePNG_RW(surface.get(), memory.get(), 0) != 0) throw Error(std::string("PNG: ") + SDL_GetError());
  png.resize(SDL_RWtell(memory.get()));
  return png;
}

}  // namespace runtime
