/*
 * Replays a recorded list of commands onto the current render target. draw_list clears the target
 * and sends each command to its draw overload, with a Pass that carries the mapping to the screen,
 * the clips and whether the target is still blank. Shapes and sprites gather in the mesh, while
 * plain rectangles and clips go straight to SDL after a flush, which keeps the order. A surface is
 * a list of its own, drawn by the same path into a texture that is kept between frames.
 */
#include "runtime/sdl/renderer.h"

#include <algorithm>
#include <cmath>

#include "runtime/diagnostics.h"
#include "runtime/engine.h"
#include "runtime/maths.h"
#include "runtime/sdl/shapes.h"

namespace runtime {
namespace {

SDL_Rect to_sdl(Rect whole_pixels) {
  return {round_to_int(whole_pixels.x), round_to_int(whole_pixels.y), round_to_int(whole_pixels.w),
          round_to_int(whole_pixels.h)};
}

// Drawing onto nothing leaves colours multiplied by their alpha. The software renderer cannot blend those, and
// makes do with slightly darker edges.
void blend_premultiplied(SDL_Texture* texture) {
  // Adds the source as it is to the target times one minus the source's alpha; the ordinary mode
  // would multiply the colours by alpha a second time.
  const SDL_BlendMode mode =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  if (SDL_SetTextureBlendMode(texture, mode) != 0) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

}  // namespace

// The discs use the sprites and the text uses the mesh, so those members must stay declared first.
Renderer::Renderer(SDL_Renderer* renderer, Engine& engine)
    : renderer_(renderer),
      mesh_(renderer),
      sprites_(renderer, engine.sprites, engine.console),
      discs_(sprites_),
      text_(renderer, mesh_, engine.fonts) {}

void Renderer::draw_frame(const DrawList& frame, Vec2 pixels) {
  // Surfaces are found by the address of their list. Expired entries go before drawing, or a new
  // list at the same address could be taken for the old one.
  std::erase_if(surfaces_, [](const auto& entry) { return entry.second.content.expired(); });
  // Textures of the last frame may be gone.
  mesh_.use_texture({});
  draw_list(frame, pixels);
  sprites_.end_frame();
  discs_.end_frame();
  text_.end_frame();
  // The video is closed after the first frame that does not draw one, as drawing it sets the flag
  // again.
  if (!std::exchange(is_video_shown_, false)) video_.reset();
}

// Reached by commands without an overload of their own, since a plain function is preferred to a
// template.
void Renderer::draw(const auto& shape, Pass& pass) {
  mesh_.use_plain_colour();
  add_shape(mesh_, shape, pass.to_screen);
}

void Renderer::draw_list(const DrawList& list, Vec2 pixels) {
  const Uint8 ground = list.is_opaque ? SDL_ALPHA_OPAQUE : 0;
  SDL_SetRenderDrawColor(renderer_, ground, ground, ground, ground);
  SDL_RenderClear(renderer_);
  Pass pass{list, {{}, pixels}, Transform::mapping({{}, list.size}, {{}, pixels})};
  for (const DrawCommand& command : list.commands) {
    std::visit([&](const auto& specific) { draw(specific, pass); }, command);
    // Camera commands alone leave the target blank. A clip has to end it too, because
    // SDL_RenderClear ignores the clip.
    pass.is_blank = pass.is_blank && std::holds_alternative<CameraCommand>(command);
  }
  // The caller may switch the target next, so what has gathered must be drawn now.
  mesh_.flush();
}

void Renderer::draw(const RectCommand& command, Pass& pass) {
  const Rect box = snapped(pass.to_screen(command.box));
  const Paint& first = command.corners[0];
  const auto is_plain = [&](const Paint& paint) { return paint.color == first.color && paint.alpha >= 1; };
  mesh_.use_plain_colour();
  if (!std::ranges::all_of(command.corners, is_plain)) return mesh_.add_quad(corners_of(box), command.corners);
  // Backgrounds cover most of the screen, and without a GPU they are much cheaper unblended, and cheaper still
  // cleared in.
  mesh_.flush();
  const Rect covered = intersection(box, pass.target);
  SDL_SetRenderDrawColor(renderer_, first.color.r, first.color.g, first.color.b, SDL_ALPHA_OPAQUE);
  if (pass.is_blank && covered.size() == pass.target.size()) {
    SDL_RenderClear(renderer_);
    return;
  }
  const SDL_Rect area = to_sdl(covered);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (!SDL_RectEmpty(&area)) SDL_RenderFillRect(renderer_, &area);
}

void Renderer::draw(const PolygonCommand& command, Pass& pass) {
  std::vector<Vec2> outline(command.points.count);
  for (std::size_t i = 0; i < outline.size(); ++i)
    outline[i] = pass.to_screen(pass.list.points[command.points.first + i]);
  mesh_.use_plain_colour();
  mesh_.add_polygon(outline, command.paint);
}

void Renderer::draw(const ArcCommand& command, Pass& pass) {
  // Discs among shared pictures, such as the glow of burning pieces, stay on their page.
  const auto picture = is_disc(command) ? discs_.find(mesh_.texture(), pass.to_screen(command.centre),
                                                      command.outer_radius * pass.to_screen.scale.x)
                                        : std::nullopt;
  if (!picture) {
    mesh_.use_plain_colour();
    return add_shape(mesh_, command, pass.to_screen);
  }
  mesh_.use_texture(picture->area);
  const Paint& paint = command.paint;
  mesh_.add_quad(corners_of(picture->box), {paint, paint, paint, paint});
}

void Renderer::draw(const SpriteCommand& command, Pass& pass) {
  if (command.box.w == 0 || command.box.h == 0) return;
  const TextureArea texture = sprites_.get(key_of(command, pass.to_screen.scale));
  if (!texture.texture) return;
  mesh_.use_texture(texture);
  const Paint& paint = command.paint;
  if (is_masked(command)) {
    const Rect box = pass.to_screen(command.box);
    return mesh_.add_polygon(rounded_outline(box, command.corner_radius, pass.to_screen.scale.x), paint,
                             Mesh::Fill::ladder, box);
  }
  // What lies outside the kept part is clear and would change no pixel.
  const Rect& kept = texture.kept;
  const Rect& box = command.box;
  // A box from -50 that is 100 wide, with kept from 0.25 and 0.5 wide, is drawn from -25 and 50
  // wide.
  auto corners = corners_of({box.x + kept.x * box.w, box.y + kept.y * box.h, kept.w * box.w, kept.h * box.h});
  for (Vec2& corner : corners) corner = pass.to_screen(command.position + rotated(corner, command.angle));
  mesh_.add_quad(corners, {paint, paint, paint, paint}, kept);
}

void Renderer::draw(const TextCommand& command, Pass& pass) {
  text_.draw(pass.list.text_of(command), command.position, command.style, pass.to_screen);
}

void Renderer::draw(const SurfaceCommand& command, Pass& pass) {
  const Rect exact = pass.to_screen(command.box);
  const Vec2 pixels = surface_pixels(exact);
  if (pixels.x < 1 || pixels.y < 1) return;
  // Triangles that have gathered belong to this target, and texture_of may switch to another.
  mesh_.flush();
  SDL_Texture* texture = texture_of(command, pixels);
  // Drawing into another target can lose or replace the clip, so it is set again.
  apply_clip(pass);
  const bool hides_all = command.surface.content()->is_opaque && command.style.alpha >= 1;
  if (hides_all) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  } else {
    blend_premultiplied(texture);
  }
  // The texture's colours already hold their alpha, so fading has to scale colour as well: at 0.5
  // the tint is a half grey, not white.
  const Paint paint{mix(kBlack, kWhite, command.style.alpha), command.style.alpha};
  const Rect box{std::round(exact.x), std::round(exact.y), std::round(exact.w), std::round(exact.h)};
  mesh_.use_texture({texture});
  mesh_.add_quad(corners_of(box), {paint, paint, paint, paint});
  // Draws the quad now, while the blend mode set above holds; the texture may change its mode or
  // be replaced later.
  mesh_.use_texture({});
}

SDL_Texture* Renderer::texture_of(const SurfaceCommand& command, Vec2 pixels) {
  const auto& content = command.surface.content();
  // Surfaces inside this one may add entries while it is drawn; a map keeps this reference valid
  // through that.
  RasterSurface& raster = surfaces_[content.get()];
  const SDL_Rect area = to_sdl({{}, pixels});
  // From the list's units to pixels: a radius of 4 in a list 300 wide, drawn 600 pixels wide, is
  // 8.
  const double blur_pixels = command.style.blur_radius * pixels.x / content->size.x;
  SDL_Texture* outer_target = SDL_GetRenderTarget(renderer_);
  if (raster.pixels != pixels) {
    // Replacing the entry also sets blur_pixels back to 0, so a blur is made again from the new
    // picture. The same list at the same size is not redrawn.
    raster = {content, pixels, make_texture(renderer_, area.w, area.h, SDL_TEXTUREACCESS_TARGET)};
    SDL_SetRenderTarget(renderer_, raster.sharp.get());
    draw_list(*content, pixels);
  }
  if (blur_pixels > 0 && blur_pixels != raster.blur_pixels) {
    // read_pixels takes the current target, which is still the outer one when the sharp picture
    // was kept.
    SDL_SetRenderTarget(renderer_, raster.sharp.get());
    raster.blurred = make_texture(renderer_, blurred(read_pixels(renderer_, area.w, area.h), blur_pixels));
    raster.blur_pixels = blur_pixels;
  }
  SDL_SetRenderTarget(renderer_, outer_target);
  return (blur_pixels > 0 ? raster.blurred : raster.sharp).get();
}

void Renderer::draw(const VideoCommand& command, Pass& pass) {
  // A time before the last one opens the file afresh, as does another video.
  if (!video_ || command.video != last_video_.video || command.seconds < last_video_.seconds) {
    video_.emplace(renderer_, command.video->path);
  }
  last_video_ = command;
  is_video_shown_ = true;
  draw(RectCommand{{{}, pass.list.size}, {kBlack, kBlack, kBlack, kBlack}}, pass);
  SDL_Texture* picture = video_->at(command.seconds);
  if (!picture) return report_problem(command.video->path + ": the video does not decode");
  const Vec2 fit = pass.target.size() / video_->size();
  // The smaller ratio fits the whole picture in: 640 by 480 on 1920 by 1080 has 3 and 2.25, so it
  // becomes 1440 by 1080, centred.
  const SDL_Rect box = to_sdl(snapped(Rect::around(pass.target.centre(), video_->size() * std::min(fit.x, fit.y))));
  SDL_RenderCopy(renderer_, picture, nullptr, &box);
}

void Renderer::draw(const ClipCommand& command, Pass& pass) {
  // Each clip is cut by the one around it and stored in screen pixels, so a later camera does not
  // move it.
  pass.clips.push_back(
      intersection(pass.clips.empty() ? pass.target : pass.clips.back(), snapped(pass.to_screen(command.box))));
  apply_clip(pass);
}

void Renderer::draw(const UnclipCommand& /*command*/, Pass& pass) {
  // Needs a clip still open, as pop_back on an empty vector is undefined.
  pass.clips.pop_back();
  apply_clip(pass);
}

void Renderer::draw(const CameraCommand& command, Pass& pass) {
  pass.to_screen = Transform::mapping(command.area, pass.target);
}

void Renderer::apply_clip(const Pass& pass) {
  // SDL takes an empty clip for none.
  constexpr SDL_Rect kOffScreen{-2, -2, 1, 1};
  // What has gathered was meant for the old clip.
  mesh_.flush();
  const SDL_Rect area = to_sdl(pass.clips.empty() ? pass.target : pass.clips.back());
  SDL_RenderSetClipRect(renderer_, pass.clips.empty() ? nullptr : SDL_RectEmpty(&area) ? &kOffScreen : &area);
}

}  // namespace runtime
