// Starts of the game and a long tour of it, each a process of its own, so that time and peak memory can be
// measured from outside (`/usr/bin/time -v`) and held against quendrel-bare-window.
//
//   quendrel-launch prepare DIR      writes a save that has come far: long chats, every level group open
//   quendrel-launch start DIR        a later launch in a real window, paced as the game is, until the chat list
//   quendrel-launch tour DIR ROUNDS  in a real window, each round opens every chat and the level map, and declines
//                                    the calls that the story makes; prints the memory after each
//   quendrel-launch board DIR FRAMES in a real window, the bench's bot plays the busy board, a new game after each
//                                    end; prints the memory every thousand frames
//   quendrel-launch compare DIR RUNS [LAUNCHER...]
//                                    starts, in turn, quendrel-bare-window beside this program, this program's `start`
//                                    and that of the other launchers named (another build's), and times each from its
//                                    spawning to its first frame (see interleaved.h)
//
// Both windows need a display (xvfb-run). SDL's off-screen driver is no stand-in for memory: under it Mesa's
// software GL grew by hundreds of megabytes over one tour, where a real window stays flat.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "app/boot.h"
#include "app/play.h"
#include "interleaved.h"
#include "messenger/chat/navigation.h"
#include "messenger/list/chat_list.h"
#include "platform/desktop.h"
#include "platform/platform.h"
#include "runtime/maths.h"
#include "runtime/sdl/window.h"
#include "runtime/world.h"
#include "scenes.h"
#include "shell/menu.h"

namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / runtime::kFramesPerSecond;
constexpr int kMostStartFrames = 600;
constexpr int kShownFrames = 60;
constexpr int kComparedRuns = 7;
constexpr int kFramesBetweenReadings = 1000;
// On the call screen, from a button's label up to the button.
constexpr double kCallButtonAboveLabel = 75;

double milliseconds_since(SteadyClock::time_point start) {
  return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// "VmRSS" now, "VmHWM" at the peak, in kB.
long memory_kb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field + ":")) return std::stol(line.substr(field.size() + 1));
  }
  return -1;
}

// Quiet, it prints only the line of the chat list's frame, as the bare window prints only that of its own.
int start(const std::string& save_dir, bool is_quiet) {
  const auto began = SteadyClock::now();
  platform::Options options{.save_dir = save_dir};
  options.device.language = "en";
  const auto phase = [&](const char* name) {
    if (!is_quiet) std::printf("%7.1f ms %s\n", milliseconds_since(began), name);
  };
  const auto machine = platform::make_desktop();
  platform::Platform game(options, *machine);
  phase("platform");
  // As the game starts: the boot and the first frame beside the window.
  runtime::Window window = app::open_game(game, app::boot_game, {});
  phase("window, boot and the first frame run");
  auto next_frame = SteadyClock::now();
  for (int frame = 1; frame <= kMostStartFrames; ++frame) {
    if (frame > 1) {
      next_frame += kFrame;
      std::this_thread::sleep_until(next_frame);
      if (!window.poll_input()) break;
      game.run_frame();
      phase("frame run");
    }
    window.show_last_frame();
    phase("frame shown");
    if (bench::is_chat_list_shown()) {
      std::printf("chat list after %d frames, %.1f ms\n", frame, milliseconds_since(began));
      return 0;
    }
  }
  std::fprintf(stderr, "the chat list never showed\n");
  return 1;
}

void show_frames(support::Session& game, runtime::Window& window, int frames) {
  for (int i = 0; i < frames; ++i) {
    game.wait();
    window.show_last_frame();
  }
}

int tour(const std::string& save_dir, int rounds) {
  support::Session game(bench::seasoned_options(save_dir), app::boot_game);
  runtime::Window window(game.engine(), "Quendrel", runtime::Window::Kind::on_screen);
  window.show();
  if (!game.wait_until(bench::is_chat_list_shown)) return 1;
  show_frames(game, window, kShownFrames);
  std::printf("round 0: %ld kB resident, %ld kB peak\n", memory_kb("VmRSS"), memory_kb("VmHWM"));
  for (int round = 1; round <= rounds; ++round) {
    const auto* list = runtime::find<messenger::o_menu_chat_list>();
    std::vector<std::string> tabs;
    for (const auto& row : list->list_of_chats()) tabs.push_back(row.record.tab);
    for (const std::string& tab : tabs) {
      bench::open_chat(game, tab);
      show_frames(game, window, kShownFrames);
      messenger::go_to_chat_list();
      show_frames(game, window, kShownFrames);
      // The story goes on in the chats, and rings now and then.
      if (const auto decline = game.find_text("Decline")) {
        game.tap(decline->box.centre() - runtime::Vec2{0, kCallButtonAboveLabel});
        show_frames(game, window, kShownFrames);
      }
      std::printf("  %s: %ld kB resident\n", tab.c_str(), memory_kb("VmRSS"));
    }
    bench::open_level_map(game);
    show_frames(game, window, kShownFrames);
    game.tap(shell::menu_tab_icon_centre(shell::Menu::chats));
    show_frames(game, window, kShownFrames);
    std::printf("round %d: %zu chats, %ld kB resident, %ld kB peak\n", round, tabs.size(), memory_kb("VmRSS"),
                memory_kb("VmHWM"));
    std::fflush(stdout);
  }
  return 0;
}

int board(const std::string& save_dir, int frames) {
  support::Session game(bench::seasoned_options(save_dir), bench::boot_busy_level);
  runtime::Window window(game.engine(), "Quendrel", runtime::Window::Kind::on_screen);
  window.show();
  bench::BoardPlayer player(game);
  for (int frame = 1; frame <= frames; ++frame) {
    player.step();
    window.show_last_frame();
    if (frame % kFramesBetweenReadings == 0) {
      std::printf("frame %d: %ld kB resident, %ld kB peak\n", frame, memory_kb("VmRSS"), memory_kb("VmHWM"));
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const std::string usage =
      "usage: quendrel-launch prepare|start|tour|board|compare DIR [ROUNDS|--quiet|FRAMES|RUNS LAUNCHER...]\n";
  if (argc < 3) return std::fputs(usage.c_str(), stderr), 2;
  const std::string command = argv[1];
  const std::string save_dir = argv[2];
  if (command == "prepare") return bench::write_seasoned_save(save_dir), 0;
  if (command == "start") return start(save_dir, argc > 3 && std::string(argv[3]) == "--quiet");
  if (command == "compare") {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    const std::string bare = (std::filesystem::path(self).parent_path() / "quendrel-bare-window").string();
    std::vector<std::string> launchers = {self};
    for (int i = 4; i < argc; ++i) launchers.emplace_back(argv[i]);
    return bench::compare_starts(launchers, bare, save_dir, argc > 3 ? std::stoi(argv[3]) : kComparedRuns);
  }
  if (command == "tour") return tour(save_dir, argc > 3 ? std::stoi(argv[3]) : 3);
  if (command == "board") return board(save_dir, argc > 3 ? std::stoi(argv[3]) : kFramesBetweenReadings);
  return std::fputs(usage.c_str(), stderr), 2;
}
