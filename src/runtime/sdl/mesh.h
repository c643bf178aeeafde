#pragma once

#include <SDL.h>

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "runtime/draw.h"

namespace runtime {

// A texture, or a part of one, to draw with. No texture is plain colour.
struct TextureArea {
  SDL_Texture* texture = nullptr;
  // Of the whole texture, 0 to 1.
  Rect source{0, 0, 1, 1};
  // The part of the picture that the source holds, 0 to 1; the rest of the picture is clear.
  Rect kept{0, 0, 1, 1};
  // A point where the texture is white all round, if it has one: plain colour can be drawn there.
  std::optional<Vec2> white;
};

// Collects triangles, in screen pixels, for as long as they share a texture. Edges are anti-aliased by a fringe
// one pixel wide that fades to nothing.
class Mesh {
 public:
  // How the inside of an outline is cut into triangles.
  enum class Fill {
    fan,     // every point can be seen from the first
    ladder,  // the two halves of the outline face each other
  };

  explicit Mesh(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Texture coordinates are then within the area's source.
  void use_texture(const TextureArea& area);
  // Keeps to a texture that has white, so that shapes between its pictures do not end the batch.
  void use_plain_colour();
  void flush();
  SDL_Texture* texture() const { return texture_.texture; }

  // Hard-edged; corners clockwise from the one that shows the top left of `source` (0 to 1 of the picture).
  void add_quad(const std::array<Vec2, 4>& corners, const std::array<Paint, 4>& paints, Rect source = {0, 0, 1, 1});
  // The texture, if any, is stretched over `texture_box`.
  void add_polygon(std::span<const Vec2> outline, Paint paint, Fill fill = Fill::fan, Rect texture_box = {0, 0, 1, 1});
  // A line of even width along a closed path.
  void add_loop(std::span<const Vec2> path, double width, Paint paint);

 private:
  void add_vertex(Vec2 position, Paint paint, Vec2 source = {});
  void join(int a, int b, int c, int d);

  SDL_Renderer* renderer_;
  TextureArea texture_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

std::array<Vec2, 4> corners_of(Rect box);

}  // namespace runtime
