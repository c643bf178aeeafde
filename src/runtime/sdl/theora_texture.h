#pragma once

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <string>

#include "runtime/sdl/handles.h"

namespace runtime {

// Decodes a Theora video, forwards only, into a texture.
class TheoraTexture {
 public:
  TheoraTexture(SDL_Renderer* renderer, const std::string& path);
  TheoraTexture(const TheoraTexture&) = delete;
  TheoraTexture& operator=(const TheoraTexture&) = delete;
  ~TheoraTexture();

  // The picture at that time; null when the video cannot be decoded.
  SDL_Texture* at(double seconds);
  Vec2 size() const { return {info_.pic_width, info_.pic_height}; }

 private:
  bool next_packet(ogg_packet& packet);
  void upload();

  ogg_sync_state sync_{};
  ogg_stream_state stream_{};
  bool has_stream_ = false;
  th_info info_{};
  Handle<th_dec_ctx, th_decode_free> decoder_;
  // The packet that ended the headers is the first picture.
  ogg_packet packet_{};
  bool has_packet_ = false;
  long frames_decoded_ = 0;
  TextureHandle texture_;
};

}  // namespace runtime
