/*
 * Creates the running level, from a file or from a Level that is already loaded, and sets up the
 * dot colours just before.
 */
#include "puzzle/flow/level_start.h"

#include "core/wallet.h"
#include "puzzle/board/palette.h"
#include "puzzle/flow/level_core.h"
#include "puzzle/level/level_file.h"
#include "runtime/diagnostics.h"
#include "runtime/world.h"

namespace puzzle {
using namespace runtime;

bool dots_level_start(int level_number, int stars) {
  // Level 7 with 1 star opens variant 2; from 2 stars on it is variant 3.
  const LevelId id{level_number, level_variant(stars)};
  debug_output("START LEVEL " + id.to_string() + ".save");
  Level level;
  try {
    level = dots_level_read(level_file_name(id.to_string()));
  } catch (const Error& error) {
    report_problem(error.what());
    return false;
  }
  dots_new_game(std::move(level), id);
  if (!core::wallet().player_is_endless_lives) core::player_lives_change(-1);
  return true;
}

o_dots_core& dots_new_game(Level level, LevelId id) {
  dots_dot_colors_init(dots_palette().color_variant);
  return create<o_dots_core>(o_dots_core::kDepth, std::move(level), id, std::nullopt);
}

o_dots_core& dots_test_play(Level level, TestPlay options) {
  dots_dot_colors_init(dots_palette().color_variant);
  // The presence of options is what makes the level skip its goals pop-up and start at once.
  return create<o_dots_core>(o_dots_core::kDepth, std::move(level), LevelId{}, std::move(options));
}

void dots_recheck_end() {
  if (auto* level = find<o_dots_core>()) level->ending.show_outcome();
}

}  // namespace puzzle
