/*
 * Boots the game on the given save folder, passes the intro, then jumps the story and opens levels
 * by the same share. For as_it_is it returns before a session is made.
 */
#include "drive/monkey/starting_save.h"

#include "app/boot.h"
#include "app/service_codes/service_codes.h"
#include "economy/level_progress.h"
#include "runtime/diagnostics.h"
#include "runtime/engine.h"
#include "story/branch_starts.h"

namespace drive {
namespace {

// The intro, a tap on it, and the menu.
constexpr int kIntroFrames = 300;
constexpr int kSettleFrames = 600;
constexpr double kMidShare = 0.5;
constexpr double kLateShare = 0.9;

}  // namespace

void prepare_save(const support::SessionOptions& options, StartingSave start) {
  if (start == StartingSave::as_it_is) return;
  support::Session game(options, app::boot_game);
  game.wait(kIntroFrames);
  game.tap(game.engine().view_size * 0.5);
  game.wait(kIntroFrames);

  const double share = start == StartingSave::mid_story ? kMidShare : kLateShare;
  const auto branches = story::kivra_get_list_of_linked_phrases();
  if (branches.empty()) throw runtime::Error("the story has no branch to jump to");
  // Scaling size - 1 and rounding down keeps the index in range: 8 branches give 3 for the middle
  // and 6 for late.
  app::plot_jump(*branches.at(static_cast<std::size_t>(share * static_cast<double>(branches.size() - 1))), 1);
  economy::game_level_list_unlock(std::max(1, static_cast<int>(share * economy::kGroupCount)));
  // The jump and the unlocking get frames to run in before the session ends with this function.
  game.wait(kSettleFrames);
}

}  // namespace drive
