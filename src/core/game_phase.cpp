/*
 * Tells where the game is from marker objects that exist in the world, and from one flag that
 * stays false until first_launch_init has run.
 */
#include "core/game_phase.h"

#include "core/value_files.h"
#include "runtime/world.h"

namespace core {

using namespace runtime;

namespace {

struct Launch {
  bool is_first = false;
};

}  // namespace

bool is_in_mini_game() { return exists<PuzzleLevel>(); }

bool is_intro_running() { return exists<Intro>(); }

void first_launch_init() { state<Launch>().is_first = !value_file_exists(kMainSaveFile); }

bool is_first_launch() { return state<Launch>().is_first; }

void perform_game_end() { game_end(); }

}  // namespace core
