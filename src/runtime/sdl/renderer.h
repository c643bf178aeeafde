#pragma once

#include <map>
#include <optional>

#include "runtime/draw_list.h"
#include "runtime/sdl/disc_pictures.h"
#include "runtime/sdl/sprite_textures.h"
#include "runtime/sdl/text_painter.h"
#include "runtime/sdl/theora_texture.h"

namespace runtime {

class Engine;

// Turns a recorded frame into pixels.
class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, Engine& engine);

  // Stretches the frame over the current render target, which is of that size.
  void draw_frame(const DrawList& frame, Vec2 pixels);
  // After the graphics device has lost what was drawn into textures.
  void forget_surfaces() { surfaces_.clear(); }
  // Pictures made ahead for the next frame.
  void adopt(FrameAhead ahead) {
    sprites_.adopt(std::move(ahead.pictures));
    text_.adopt(std::move(ahead.lines));
  }

 private:
  // The list that is being drawn and where it has got to.
  struct Pass {
    const DrawList& list;
    Rect target;
    Transform to_screen;
    std::vector<Rect> clips;
    // Nothing drawn yet: a background over the whole target can be cleared in.
    bool is_blank = true;
  };

  struct RasterSurface {
    std::weak_ptr<const DrawList> content;
    Vec2 pixels;
    TextureHandle sharp;
    TextureHandle blurred;
    double blur_pixels = 0;
  };

  void draw_list(const DrawList& list, Vec2 pixels);
  void draw(const RectCommand& command, Pass& pass);
  void draw(const PolygonCommand& command, Pass& pass);
  void draw(const ArcCommand& command, Pass& pass);
  void draw(const SpriteCommand& command, Pass& pass);
  void draw(const TextCommand& command, Pass& pass);
  void draw(const SurfaceCommand& command, Pass& pass);
  void draw(const VideoCommand& command, Pass& pass);
  void draw(const ClipCommand& command, Pass& pass);
  void draw(const UnclipCommand& command, Pass& pass);
  static void draw(const CameraCommand& command, Pass& pass);
  // Rounded boxes, lines, and arcs that are not drawn from a picture.
  void draw(const auto& shape, Pass& pass);
  void apply_clip(const Pass& pass);
  SDL_Texture* texture_of(const SurfaceCommand& command, Vec2 pixels);

  SDL_Renderer* renderer_;
  Mesh mesh_;
  SpriteTextures sprites_;
  DiscPictures discs_;
  TextPainter text_;
  std::map<const DrawList*, RasterSurface> surfaces_;
  std::optional<TheoraTexture> video_;
  VideoCommand last_video_{};
  bool is_video_shown_ = false;
};

}  // namespace runtime
