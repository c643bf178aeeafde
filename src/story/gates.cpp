/*
 * Keeps the state of the story's two gates in one runtime record and mirrors it to the save.
 * gates_init fills the record from the save, each setter writes the save and the record together,
 * and the queries read only the record. The gates wait on level progress, which comes in through
 * the shell's ports. The forced pass for the list gate lives in the record alone.
 */
#include "story/gates.h"

#include "core/level_goal.h"
#include "runtime/world.h"
#include "shell/ports.h"
#include "story/saved_pairs.h"

namespace story {

using namespace runtime;

namespace {

constexpr std::string_view kSection = "levels_lock";
constexpr std::string_view kStarsGateKey = "plot_blocker_stars";
constexpr std::string_view kListGateKey = "plot_blocker_list_complete";
constexpr std::string_view kCollectedKey = "stars_collected";
constexpr std::string_view kGoalKey = "stars_goal";
constexpr int kStarsInGroup = 18;

Gates& own() { return state<Gates>(); }

// With every star of the only group won, the player has no way left to earn those that the gate misses.
void open_unreachable_stars_gate() {
  const shell::Ports& progress = shell::ports();
  // A second unlocked group ends the check, since its levels can still bring stars.
  if (progress.number_of_unlocked_groups() != 1 || progress.stars_of_newest_group() < kStarsInGroup) return;
  // With a goal of 20, 15 stars collected and all 18 of the group won, 5 are missing, so the count
  // is raised to 20 and nothing is missing any more.
  if (gates().missing_stars() > 0) plot_blocker_collected_stars_set(gates().collected_stars_goal);
}

}  // namespace

const Gates& gates() { return own(); }

void gates_init() {
  // Replacing the whole record also drops a forced pass left from before the load.
  own() = {.pending_plot_blocker_stars = load_address({kSection, kStarsGateKey}),
           .pending_plot_blocker_list_complete = load_address({kSection, kListGateKey}),
           .collected_stars = core::save_get_nested_value({kSection, kCollectedKey}, 0),
           .collected_stars_goal = core::save_get_nested_value({kSection, kGoalKey}, 0)};
  // Must follow the assignment, because it compares the loaded count with the loaded goal.
  open_unreachable_stars_gate();
}

void plot_blocker_stars_set(std::optional<NodeAddress> gate) {
  // The save comes first: the move on the next line takes the address out of the parameter.
  save_address({kSection, kStarsGateKey}, gate);
  own().pending_plot_blocker_stars = std::move(gate);
}

void plot_blocker_list_complete_set(std::optional<NodeAddress> gate) {
  save_address({kSection, kListGateKey}, gate);
  own().pending_plot_blocker_list_complete = std::move(gate);
}

void plot_blocker_collected_stars_set(int stars) {
  own().collected_stars = core::save_set_nested_value({kSection, kCollectedKey}, stars);
}

void plot_blocker_collected_stars_goal_set(int stars) {
  own().collected_stars_goal = core::save_set_nested_value({kSection, kGoalKey}, stars);
}

// The goal decides here, not the pending address, so setting the address alone does not make a
// stars gate exist.
bool plot_blocker_stars_is_exists() { return gates().collected_stars_goal != 0; }

bool plot_blocker_list_complete_is_exists() { return gates().pending_plot_blocker_list_complete.has_value(); }

bool plot_blocker_is_exists() { return plot_blocker_list_complete_is_exists() || plot_blocker_stars_is_exists(); }

bool plot_blocker_is_in_tab(std::string_view tab_name) {
  const auto is_here = [&](const std::optional<NodeAddress>& gate) { return gate && gate->tab_name == tab_name; };
  return is_here(gates().pending_plot_blocker_stars) || is_here(gates().pending_plot_blocker_list_complete);
}

bool game_level_list_is_complete() {
  // The exchange stands on the left so that it runs on every call. A forced pass is therefore used
  // up even if the stars would have sufficed, and cannot leak into a later list gate.
  return std::exchange(own().is_force_pending_plot_blocker_list_complete, false) ||
         shell::ports().stars_of_newest_group() >= core::kStarsToCompleteGroup;
}

void plot_blocker_force_list_complete() { own().is_force_pending_plot_blocker_list_complete = true; }

int plot_blocker_list_percent() { return core::group_goal_percent(shell::ports().stars_of_newest_group()); }

}  // namespace story
