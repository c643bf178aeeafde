/*
 * Boots the game on a worker thread while the calling thread makes the window, joins the two, and
 * then repeats one cycle: wait for the frame's time, poll input, run a frame, show it. The engine
 * is worked by one thread at a time, so it is handed over once the worker has finished and before
 * the window is shown.
 */
#include "app/play.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <future>
#include <optional>
#include <thread>

#include "platform/desktop.h"
#include "platform/launch_events.h"
#include "runtime/maths.h"

namespace app {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / runtime::kFramesPerSecond;
// A late frame is made up for, but a long stall is not raced through.
constexpr auto kLongestDebt = 3 * kFrame;

// The first frame's pictures are rasterised and its text typeset here too, while the window is still being made.
runtime::FrameAhead boot_and_run_first_frame(platform::Platform& game, void (*boot)(), const Launch& launch) {
  game.start(boot);
  if (!launch.link.empty()) game.engine.events.post(platform::DeepLinkOpened{launch.link});
  if (!launch.push_data.empty()) game.engine.events.post(platform::PushOpened{launch.push_data, ""});
  game.run_frame();
  return runtime::Window::rasterise_ahead(game.engine);
}

}  // namespace

runtime::Window open_game(platform::Platform& game, void (*boot)(), const Launch& launch) {
  // std::async copies its arguments, hence the reference wrappers. Both objects stay alive because
  // the worker is joined before this function returns.
  auto booted = std::async(std::launch::async, boot_and_run_first_frame, std::ref(game), boot, std::cref(launch));
  std::optional<runtime::Window> window;
  std::exception_ptr window_error;
  try {
    window.emplace(game.engine, "Quendrel", runtime::Window::Kind::on_screen);
  } catch (...) {
    // Held back until the worker is joined: get() throws the boot's error first, if there is one.
    window_error = std::current_exception();
  }
  runtime::FrameAhead ahead = booted.get();
  if (window_error) std::rethrow_exception(window_error);
  game.engine.move_to_this_thread();
  window->show();
  window->adopt(std::move(ahead));
  return std::move(*window);
}

void play(const platform::Options& options, void (*boot)(), const Launch& launch) {
  const auto machine = platform::make_desktop();
  platform::Platform game(options, *machine);
  runtime::Window window = open_game(game, boot, launch);
  window.show_last_frame();
  auto next_frame = SteadyClock::now();
  while (true) {
    // Deadlines advance by whole frames, so small delays don't add up. After a stall of ten frames
    // the next deadline would lie nine frames back; it is moved up to three, and only those are
    // caught up without sleeping.
    next_frame = std::max(next_frame + kFrame, SteadyClock::now() - kLongestDebt);
    std::this_thread::sleep_until(next_frame);
    // Polled before the frame runs, so that the frame works with the latest input.
    if (!window.poll_input() || game.engine.has_quit()) return;
    game.run_frame();
    window.show_last_frame();
  }
}

}  // namespace app
