/*
 * Moves pixels between bitmaps, SDL surfaces and textures, and hands out textures in handles that
 * free them.
 */
#include "runtime/sdl/handles.h"

#include <algorithm>

namespace runtime {

TextureHandle make_texture(SDL_Renderer* renderer, int width, int height, SDL_TextureAccess access) {
  TextureHandle texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width, height));
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

TextureHandle make_texture(SDL_Renderer* renderer, const Bitmap& rgba) {
  TextureHandle texture = make_texture(renderer, rgba.width, rgba.height, SDL_TEXTUREACCESS_STATIC);
  SDL_UpdateTexture(texture.get(), nullptr, rgba.bytes.data(), rgba.pitch());
  return texture;
}

// A null rectangle reads the whole viewport, and SDL is told the pitch but not the height, so the
// size must match the render target.
Bitmap read_pixels(SDL_Renderer* renderer, int width, int height) {
  Bitmap bitmap(width, height);
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.bytes.data(), bitmap.pitch());
  return bitmap;
}

Bitmap copy_pixels(const SDL_Surface& surface) {
  Bitmap bitmap(surface.w, surface.h, surface.format->BytesPerPixel);
  // Row by row, as a surface may pad its rows while the bitmap takes just its own pitch.
  for (int y = 0; y < surface.h; ++y) {
    std::copy_n(static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch, bitmap.pitch(), bitmap.at(0, y));
  }
  return bitmap;
}

}  // namespace runtime
