/*
 * Finds two kinds of trouble: a screen whose drawing stays the same for too long, and a save
 * folder with broken files. ScreenWatch hashes the texts and sprites of the last frame; a repeated
 * hash adds the frames run since the previous look, and a new one clears the count. The monkey
 * looks after each deed, passing in what is_waiting_rightly() says, and checks the folder before
 * its first life and at the end of each.
 */
#include "drive/monkey/watch.h"

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <string_view>
#include <utility>

#include "core/value_files.h"
#include "puzzle/tutorial/controller.h"
#include "runtime/data_folders.h"
#include "runtime/diagnostics.h"
#include "runtime/draw_list.h"
#include "runtime/engine.h"
#include "runtime/json.h"

namespace drive {
namespace {

using namespace runtime;

// Positions are compared on a coarse grid, so that a wobble is no change.
constexpr double kGrid = 8;
constexpr std::size_t kShownTexts = 12;

// The old seed is mixed into each step, so the same items in another order give another hash.
void mix(std::size_t& seed, std::size_t value) {
  constexpr std::size_t kGolden = 0x9e3779b97f4a7c15U;
  seed ^= value + kGolden + (seed << 6U) + (seed >> 2U);
}

void mix_place(std::size_t& seed, Vec2 place) {
  // An x of 17 or 19 gives 2, while 21 gives 3.
  mix(seed, std::hash<long>{}(std::lround(place.x / kGrid)));
  mix(seed, std::hash<long>{}(std::lround(place.y / kGrid)));
}

// What is drawn and where, but not the frames of animations, angles or colours.
std::size_t look_of(const DrawList& frame) {
  std::size_t seed = 0;
  for (const DrawnText& drawn : drawn_texts(frame)) {
    mix(seed, std::hash<std::string>{}(drawn.text));
    mix_place(seed, drawn.box.centre());
  }
  for (const DrawCommand& command : frame.commands) {
    if (const auto* sprite = std::get_if<SpriteCommand>(&command)) {
      // The sprite's address stands for its identity, which is enough because hashes are compared
      // only within one process.
      mix(seed, std::hash<const void*>{}(sprite->sprite));
      mix_place(seed, sprite->position);
    }
  }
  return seed;
}

std::string shown_texts(const support::Session& game) {
  std::string list;
  const auto texts = game.texts();
  for (std::size_t i = 0; i < std::min(texts.size(), kShownTexts); ++i) list += " | " + texts[i].text;
  return list.empty() ? " nothing" : list;
}

bool is_plain_text(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  return name == core::kRelationshipLogFile || name.find(".bad") != std::string::npos;
}

}  // namespace

void ScreenWatch::look(support::Session& game, bool is_waiting_rightly) {
  const std::size_t now = look_of(game.engine().last_frame());
  // exchange() stores the new count and returns the old: 400 at the last look and 460 now give 60.
  const long frames = game.frames_run() - std::exchange(last_frame_, game.frames_run());
  if (!is_seen_ || now != last_look_) {
    is_seen_ = true;
    last_look_ = now;
    stuck_frames_ = 0;
  } else if (!is_waiting_rightly) {
    // A rightful wait neither adds to the count nor clears it, so 9000 frames before an outage are
    // still 9000 after it if the picture has not changed.
    stuck_frames_ += frames;
  }
  if (stuck_frames_ > kStuckFrames) {
    throw Error(
        fmt::format("the screen has not answered for {} frames; it shows:{}", stuck_frames_, shown_texts(game)));
  }
}

bool is_waiting_rightly(bool is_outage) {
  const auto* tutorial = find<puzzle::o_dots_tutorial_controller>();
  // A lesson excuses the screen only until it has faded out.
  return is_outage || (tutorial && tutorial->running() && !tutorial->running()->has_faded_out());
}

void check_save_folder(const std::string& folder) {
  namespace fs = std::filesystem;
  // A game killed before it first saved has made no folder yet.
  if (!fs::exists(folder)) return;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // Exempt names skip the check for temporary files below as well.
    if (!entry.is_regular_file() || is_plain_text(entry.path())) continue;
    const std::string name = fs::relative(entry.path(), folder).string();
    if (name.ends_with(".tmp")) throw Error(name + ": a write was left half done");
    const auto bytes = read_file(entry.path().string());
    const auto value = json_parse(bytes.value_or(""));
    if (!value || !value->is_object())
      throw Error(name + ": the save file is not one JSON object: " + bytes.value_or(""));
  }
}

}  // namespace drive
