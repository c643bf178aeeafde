/*
 * Records drawing calls in lists that can be drawn again as pictures. paint_surface() points the
 * engine's canvas at a fresh list while its callback runs; drawing a surface adds a single command
 * to the current canvas.
 */
#include "runtime/surface.h"

#include "runtime/engine.h"

namespace runtime {
namespace {

// Sends the drawing to another list for as long as it lives.
class Redirection {
 public:
  explicit Redirection(DrawList& list) : previous_(std::exchange(engine().canvas, &list)) {}
  Redirection(const Redirection&) = delete;
  Redirection& operator=(const Redirection&) = delete;
  // Runs even if the paint callback throws, and nested redirections each put back the list they
  // found.
  ~Redirection() { engine().canvas = previous_; }

 private:
  DrawList* previous_;
};

}  // namespace

Vec2 Surface::size() const { return content_ ? content_->size : Vec2{}; }

Surface paint_surface(Vec2 size, const std::function<void()>& paint) {
  const auto list = std::make_shared<DrawList>(DrawList{.size = size});
  const Redirection redirection(*list);
  paint();
  return Surface(list);
}

// The frame's list is copied, so the surface keeps this picture when the engine moves on.
Surface capture_screen() { return Surface(std::make_shared<DrawList>(engine().last_frame())); }

void draw_surface(const Surface& surface, Vec2 top_left, const SurfaceStyle& style) {
  draw_surface_stretched(surface, {top_left, surface.size()}, style);
}

void draw_surface_stretched(const Surface& surface, Rect box, const SurfaceStyle& style) {
  if (surface.size().x <= 0 || surface.size().y <= 0 || style.alpha <= 0) return;
  engine().canvas->commands.emplace_back(SurfaceCommand{surface, box, style});
}

}  // namespace runtime
