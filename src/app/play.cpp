#include "app/play.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/desktop.h"
#include "platform/launch_events.h"
#include "platform/platform.h"
#include "runtime/maths.h"
#include "runtime/sdl/window.h"

namespace app {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / runtime::kFramesPerSecond;
// A late frame is made up for, but a long stall is not raced through.
constexpr auto kLongestDebt = 3 * kFrame;

}  // namespace

void play(const platform::Options& options, void (*boot)(), const Launch& launch) {
  const auto machine = platform::make_desktop();
  platform::Platform game(options, *machine);
  // The boot comes first because it settles the shape of the view.
  game.start(boot);
  if (!launch.link.empty()) game.engine.events.post(platform::DeepLinkOpened{launch.link});
  if (!launch.push_data.empty()) game.engine.events.post(platform::PushOpened{launch.push_data, ""});
  runtime::Window window(game.engine, "Quendrel", runtime::Window::Kind::on_screen);
  auto next_frame = SteadyClock::now();
  while (window.poll_input() && !game.engine.has_quit()) {
    game.run_frame();
    window.show_last_frame();
    next_frame = std::max(next_frame + kFrame, SteadyClock::now() - kLongestDebt);
    std::this_thread::sleep_until(next_frame);
  }
}

}  // namespace app
