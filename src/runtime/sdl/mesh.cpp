/*
 * Batches shapes as indexed triangles and hands them to SDL in one call while the texture stays
 * the same. The add methods append vertices, with texture coordinates worked out from the current
 * area, and a change of texture or a call to flush draws what has gathered. Until then nothing
 * reaches the target, so code that changes the target or the clip, or draws past the mesh, must
 * flush first.
 */
#include "runtime/sdl/mesh.h"

#include <algorithm>

#include "runtime/maths.h"

namespace runtime {
namespace {

constexpr double kHalfPixel = 0.5;
// Keeps the fringe of a sharp corner from shooting out.
constexpr double kLongestMitreSquared = 9;

Vec2 normal_of(Vec2 from, Vec2 to) {
  // Points to the left of the way on a screen whose y runs down, so outwards on a clockwise path.
  // The lower limit avoids dividing by zero when points coincide.
  return Vec2{to.y - from.y, from.x - to.x} / std::max(distance(from, to), kTolerance);
}

// The offset that moves both edges at a point one pixel to their left.
Vec2 mitre(std::span<const Vec2> path, std::size_t i) {
  const Vec2 before = path[(i + path.size() - 1) % path.size()];
  const Vec2 after = path[(i + 1) % path.size()];
  const Vec2 mean = (normal_of(before, path[i]) + normal_of(path[i], after)) / 2;
  // At a right angle the mean of the normals can be (0.5, -0.5), its square 0.5 and the result (1,
  // -1), one pixel off both edges. The floor of 1/9 limits the length to 3.
  return mean / std::max(mean.x * mean.x + mean.y * mean.y, 1 / kLongestMitreSquared);
}

bool is_clockwise(std::span<const Vec2> path) {
  double area = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const Vec2 next = path[(i + 1) % path.size()];
    area += path[i].x * next.y - next.x * path[i].y;
  }
  // Twice the signed area, which is positive for a clockwise path because y runs down.
  return area > 0;
}

SDL_FPoint to_sdl(Vec2 point) { return {static_cast<float>(point.x), static_cast<float>(point.y)}; }

}  // namespace

std::array<Vec2, 4> corners_of(Rect box) {
  return {box.position(), Vec2{box.right(), box.y}, Vec2{box.right(), box.bottom()}, Vec2{box.x, box.bottom()}};
}

void Mesh::use_texture(const TextureArea& area) {
  // Flushed while the old texture is still set. Another area of the same texture needs no flush,
  // as coordinates are fixed when a vertex is added.
  if (area.texture != texture_.texture) flush();
  texture_ = area;
}

void Mesh::use_plain_colour() {
  if (!texture_.white) return use_texture({});
  // A source without size puts every texture coordinate on the white point.
  texture_.source = {*texture_.white, {}};
  texture_.kept = {0, 0, 1, 1};
}

void Mesh::flush() {
  if (!indices_.empty()) {
    // Without a texture SDL blends by the draw mode, which other drawing may have switched off.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture_.texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
  }
  vertices_.clear();
  indices_.clear();
}

void Mesh::add_vertex(Vec2 position, Paint paint, Vec2 source) {
  const auto alpha = static_cast<Uint8>(round_to_int(std::clamp(paint.alpha, 0.0, 1.0) * SDL_ALPHA_OPAQUE));
  const Rect& area = texture_.source;
  const Rect& kept = texture_.kept;
  // Held inside the kept part, then mapped onto the area. With kept from 0.25 to 0.75 and an area
  // 0.1 wide, 0.5 lands 0.05 into it, and 0 is held at the area's edge.
  const Vec2 inside{area.x + (std::clamp(source.x, kept.x, kept.right()) - kept.x) / kept.w * area.w,
                    area.y + (std::clamp(source.y, kept.y, kept.bottom()) - kept.y) / kept.h * area.h};
  vertices_.push_back({to_sdl(position), {paint.color.r, paint.color.g, paint.color.b, alpha}, to_sdl(inside)});
}

void Mesh::join(int a, int b, int c, int d) { indices_.insert(indices_.end(), {a, b, c, a, c, d}); }

void Mesh::add_quad(const std::array<Vec2, 4>& corners, const std::array<Paint, 4>& paints, Rect source) {
  const auto first = static_cast<int>(vertices_.size());
  const auto sources = corners_of(source);
  for (std::size_t i = 0; i < corners.size(); ++i) add_vertex(corners[i], paints[i], sources[i]);
  join(first, first + 1, first + 2, first + 3);
}

void Mesh::add_polygon(std::span<const Vec2> outline, Paint paint, Fill fill, Rect texture_box) {
  const auto count = static_cast<int>(outline.size());
  if (count < 3) return;
  const auto first = static_cast<int>(vertices_.size());
  // Inner and outer vertices alternate, so inner ones are two apart; the wrap joins the last point
  // to the first.
  const auto inner = [&](int point) { return first + 2 * (point % count); };
  const double outwards = is_clockwise(outline) ? kHalfPixel : -kHalfPixel;
  for (int i = 0; i < count; ++i) {
    const Vec2 fringe = mitre(outline, i) * outwards;
    const Vec2 inside = outline[i] - fringe;
    const Vec2 source = (inside - texture_box.position()) / texture_box.size();
    add_vertex(inside, paint, source);
    add_vertex(outline[i] + fringe, {paint.color, 0}, source);
    join(inner(i), inner(i) + 1, inner(i + 1) + 1, inner(i + 1));
  }
  // Each triangle cuts one point off an end of what is left of the outline.
  for (int low = 0, high = count - 1; high - low >= 2;) {
    // Of six points a ladder cuts 0-1-5, 1-4-5, 1-2-4 and 2-3-4, swapping sides; a fan keeps low
    // at 0.
    const bool cuts_low_end = fill == Fill::ladder && low < count - high;
    indices_.insert(indices_.end(), {inner(low), inner(cuts_low_end ? low + 1 : high - 1), inner(high)});
    cuts_low_end ? ++low : --high;
  }
}

void Mesh::add_loop(std::span<const Vec2> path, double width, Paint paint) {
  constexpr int kAcross = 4;
  const auto count = static_cast<int>(path.size());
  const auto first = static_cast<int>(vertices_.size());
  // A line thinner than a pixel is a fainter one.
  const Paint core{paint.color, paint.alpha * std::min(width, 1.0)};
  // A width of 4 is solid to 1.5 on both sides and clear at 2.5. A width of 0.4 peaks in the
  // middle with 0.4 of the alpha.
  const double half = std::max(width / 2, kHalfPixel);
  for (int i = 0; i < count; ++i) {
    const Vec2 across = mitre(path, i);
    add_vertex(path[i] + across * (half + kHalfPixel), {paint.color, 0});
    add_vertex(path[i] + across * (half - kHalfPixel), core);
    add_vertex(path[i] - across * (half - kHalfPixel), core);
    add_vertex(path[i] - across * (half + kHalfPixel), {paint.color, 0});
    const int here = first + kAcross * i;
    const int next = first + kAcross * ((i + 1) % count);
    for (int band = 0; band < kAcross - 1; ++band) join(here + band, here + band + 1, next + band + 1, next + band);
  }
}

}  // namespace runtime
