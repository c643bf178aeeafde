// Screenshots of the busy board as the bot plays it, and a comparison of two sets of them: what the renderer
// draws before and after a change.
//
//   quendrel-board-shots shoot DIR FRAMES EVERY    writes DIR/board_NNNN.png every EVERY frames over FRAMES frames
//   quendrel-board-shots compare DIR DIR           counts the pixels that differ in each pair of shots
//
// The run is the same every time (fixed seed, the bot's own moves), so shots of two builds match frame for frame.

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "runtime/sdl/image_file.h"
#include "scenes.h"
#include "support/temp_folder.h"

namespace {

int shoot(const std::string& folder, int frames, int every) {
  const support::TempFolder save;
  support::Session game(bench::seasoned_options(save.path()), bench::boot_busy_level);
  bench::BoardPlayer player(game);
  for (int frame = 1; frame <= frames; ++frame) {
    player.step();
    if (frame % every != 0) continue;
    game.screenshot(fmt::format("{}/board_{:04}.png", folder, frame));
  }
  return 0;
}

// Each pair's differing pixels and largest difference in a channel; fails when a shot is missing or differs.
int compare(const std::string& before, const std::string& after) {
  int differing_shots = 0;
  std::vector<std::filesystem::path> shots;
  for (const auto& entry : std::filesystem::directory_iterator(before)) shots.push_back(entry.path().filename());
  std::ranges::sort(shots);
  for (const auto& name : shots) {
    const auto a = runtime::decode_image((before / name).string());
    const auto b = runtime::decode_image((after / name).string());
    if (!a || !b || a->width != b->width || a->height != b->height) {
      fmt::print("{}: missing or of another size\n", name.string());
      ++differing_shots;
      continue;
    }
    long pixels = 0;
    int largest = 0;
    for (std::size_t i = 0; i < a->bytes.size(); i += runtime::Bitmap::kRgba) {
      int difference = 0;
      for (int channel = 0; channel < runtime::Bitmap::kRgba; ++channel) {
        difference = std::max(difference, std::abs(a->bytes[i + channel] - b->bytes[i + channel]));
      }
      pixels += difference > 0 ? 1 : 0;
      largest = std::max(largest, difference);
    }
    fmt::print("{}: {} pixels differ, by up to {}\n", name.string(), pixels, largest);
    differing_shots += pixels > 0 ? 1 : 0;
  }
  fmt::print("{} of {} shots differ\n", differing_shots, shots.size());
  return differing_shots == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 4 && args[0] == "shoot") return shoot(args[1], std::stoi(args[2]), std::stoi(args[3]));
  if (args.size() == 3 && args[0] == "compare") return compare(args[1], args[2]);
  fmt::print(stderr, "usage: quendrel-board-shots shoot DIR FRAMES EVERY | compare DIR DIR\n");
  return 2;
}
