#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "runtime/sdl/handles.h"
#include "support/session.h"

namespace bench {

inline constexpr runtime::Vec2 kWindowSize{420, 750};

// A window that nobody sees, of the game's size.
class Screen {
 public:
  Screen();
  ~Screen();

  SDL_Renderer* device() const { return device_.get(); }
  // Times each frame to its last pixel, and reports the median and the 99th percentile. `untimed` runs before each.
  void measure(benchmark::State& state, const std::function<void()>& draw_frame,
               const std::function<void()>& untimed = {}) const;

 private:
  runtime::Handle<SDL_Window, SDL_DestroyWindow> window_;
  runtime::Handle<SDL_Renderer, SDL_DestroyRenderer> device_;
};

// Whole frames of a running game: step, record and render. `step` runs one frame of it; `untimed` is the
// benchmark's own work before it, such as a bot's choice of move.
void measure_frames(benchmark::State& state, support::Session& game, const std::function<void()>& step,
                    const std::function<void()>& untimed = {});

}  // namespace bench
