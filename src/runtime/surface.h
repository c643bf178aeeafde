#pragma once

#include <functional>
#include <memory>

#include "runtime/geometry.h"

namespace runtime {

struct DrawList;

// An off-screen picture. It holds the drawing calls that painted it and turns into pixels, at the screen's
// density, when it is first shown; so it is never lost, costs nothing without a window, and is freed with its
// last copy. It cannot be changed: paint a new one.
class Surface {
 public:
  Surface() = default;
  explicit Surface(std::shared_ptr<const DrawList> content) : content_(std::move(content)) {}

  explicit operator bool() const { return content_ != nullptr; }
  Vec2 size() const;
  const std::shared_ptr<const DrawList>& content() const { return content_; }

 private:
  std::shared_ptr<const DrawList> content_;
};

// Runs `paint` at once, in any event, with its drawing going to a new transparent surface.
Surface paint_surface(Vec2 size, const std::function<void()>& paint);

// What the on_draw pass of this frame has drawn, on white. For on_after_draw.
Surface capture_screen();

struct SurfaceStyle {
  double alpha = 1;
  // In the surface's own pixels. Keep the surface between frames: each new radius is worked out once.
  double blur_radius = 0;
};

// An empty surface draws nothing.
void draw_surface(const Surface& surface, Vec2 top_left, const SurfaceStyle& style = {});
void draw_surface_stretched(const Surface& surface, Rect box, const SurfaceStyle& style = {});

}  // namespace runtime
