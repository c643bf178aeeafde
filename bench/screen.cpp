/*
 * Gives the benchmarks an off-screen SDL window and renderer, and times frames drawn on it.
 * `Screen::measure` runs one frame unrecorded, then one for each iteration, and reports medians
 * and a high percentile. `measure_frames` puts a game session on top: each timed frame advances
 * the game and then draws the result through the runtime's renderer.
 */
#include "screen.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "runtime/engine.h"
#include "runtime/sdl/renderer.h"

namespace bench {

Screen::Screen() {
  // Has to be set before the video subsystem starts, which is when the driver is chosen. The
  // override priority wins over a driver named in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  window_.reset(SDL_CreateWindow("", 0, 0, static_cast<int>(kWindowSize.x), static_cast<int>(kWindowSize.y), 0));
  device_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_TARGETTEXTURE));
}

Screen::~Screen() {
  // The renderer goes before its window, and both before SDL's video ends. Left to the members'
  // own destructors, they would be freed after it.
  device_.reset();
  window_.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

namespace {

// All the process's threads, the graphics driver's among them: unlike the wall clock, this hardly depends on what
// else the machine runs.
double process_cpu_milliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Sorts the caller's values in place, and needs at least one.
double median_of(std::vector<double>& values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

}  // namespace

void Screen::measure(benchmark::State& state, const std::function<void()>& draw_frame,
                     const std::function<void()>& untimed) const {
  using Clock = std::chrono::steady_clock;
  std::vector<double> cpu_milliseconds;
  const auto timed_frame = [&] {
    // Runs before either clock is read, so its cost stays out of both figures.
    if (untimed) untimed();
    const auto start = Clock::now();
    const double cpu_start = process_cpu_milliseconds();
    draw_frame();
    // Reading a pixel back waits until the frame is really drawn.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(device(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    SDL_RenderPresent(device());
    cpu_milliseconds.push_back(process_cpu_milliseconds() - cpu_start);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  };
  // The first frame compiles the driver's shaders.
  timed_frame();
  // Drops the first frame's processor time; its wall time was never stored.
  cpu_milliseconds.clear();
  std::vector<double> milliseconds;
  for ([[maybe_unused]] const auto iteration : state) milliseconds.push_back(timed_frame());
  state.counters["cpu_ms"] = median_of(cpu_milliseconds);
  state.counters["median_ms"] = median_of(milliseconds);
  // Relies on the sort that `median_of` has just done. With 2000 frames this is index 1980.
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}

void measure_frames(benchmark::State& state, support::Session& game, const std::function<void()>& step,
                    const std::function<void()>& untimed) {
  // Declared before the renderer, which uses its device and so must be destroyed first.
  const Screen screen;
  runtime::Renderer renderer(screen.device(), game.engine());
  screen.measure(
      state,
      [&] {
        step();
        renderer.draw_frame(game.engine().last_frame(), kWindowSize);
      },
      untimed);
}

}  // namespace bench
