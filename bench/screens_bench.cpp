// Whole frames of the game's busiest screens, held against the floor of floor_bench.cpp, and the game without a
// window.

#include <memory>

#include "app/boot.h"
#include "runtime/diagnostics.h"
#include "scenes.h"
#include "screen.h"
#include "support/temp_folder.h"

namespace bench {
namespace {

constexpr int kFrames = 2000;
// The wheel turns the chat and the map back and forth, so their frames are not all alike.
constexpr int kScrollPeriod = 90;
constexpr int kScrollNotches = 3;

// A later launch on a save that has come far.
struct SeasonedGame {
  support::TempFolder save;
  std::unique_ptr<support::Session> session;

  SeasonedGame() {
    write_seasoned_save(save.path());
    session = std::make_unique<support::Session>(seasoned_options(save.path()), app::boot_game);
    if (!session->wait_until(is_chat_list_shown)) throw runtime::Error("the chat list never showed");
  }
};

void scroll_now_and_then(support::Session& game) {
  const long frame = game.frames_run() % (2 * kScrollPeriod);
  if (frame == 0) return game.wheel(kScrollNotches);
  if (frame == kScrollPeriod) return game.wheel(-kScrollNotches);
  game.wait();
}

void full_chat_frame(benchmark::State& state) {
  SeasonedGame game;
  open_chat(*game.session, kFullChat);
  measure_frames(state, *game.session, [&] { scroll_now_and_then(*game.session); });
}
BENCHMARK(full_chat_frame)->Iterations(kFrames)->UseRealTime()->Unit(benchmark::kMillisecond);

void level_map_frame(benchmark::State& state) {
  SeasonedGame game;
  open_level_map(*game.session);
  measure_frames(state, *game.session, [&] { scroll_now_and_then(*game.session); });
}
BENCHMARK(level_map_frame)->Iterations(kFrames)->UseRealTime()->Unit(benchmark::kMillisecond);

struct BusyBoard {
  support::TempFolder save;
  support::Session session{seasoned_options(save.path()), boot_busy_level};
  BoardPlayer player{session};
};

void busy_board_frame(benchmark::State& state) {
  BusyBoard board;
  measure_frames(
      state, board.session, [&] { board.player.step(); }, [&] { board.player.plan(); });
}
BENCHMARK(busy_board_frame)->Iterations(kFrames)->UseRealTime()->Unit(benchmark::kMillisecond);

// Steps, draws into the recording canvas and plays by touch, as the driver and the tests do.
void headless_busy_board_frames(benchmark::State& state) {
  BusyBoard board;
  for ([[maybe_unused]] auto iteration : state) board.player.step();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(headless_busy_board_frames)->UseRealTime()->MinTime(3);

void headless_full_chat_frames(benchmark::State& state) {
  SeasonedGame game;
  open_chat(*game.session, kFullChat);
  for ([[maybe_unused]] auto iteration : state) scroll_now_and_then(*game.session);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(headless_full_chat_frames)->UseRealTime()->MinTime(3);

}  // namespace

}  // namespace bench
