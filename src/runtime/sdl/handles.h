#pragma once

#include <SDL.h>

#include <memory>

#include "runtime/bitmap.h"

namespace runtime {

template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};

// Owns an object of a C library.
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;
using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;

// An RGBA texture with linear filtering that blends by its alpha.
TextureHandle make_texture(SDL_Renderer* renderer, int width, int height, SDL_TextureAccess access);
TextureHandle make_texture(SDL_Renderer* renderer, const Bitmap& rgba);
// Reads the current render target back.
Bitmap read_pixels(SDL_Renderer* renderer, int width, int height);
Bitmap copy_pixels(const SDL_Surface& surface);

}  // namespace runtime
