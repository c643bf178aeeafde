#pragma once

#include <optional>
#include <string_view>

#include "story/full_id.h"

// Where the story waits for the puzzle. At most one gate of each kind is pending.
namespace story {

struct Gates {
  std::optional<NodeAddress> pending_plot_blocker_stars;
  std::optional<NodeAddress> pending_plot_blocker_list_complete;
  // Stars won since the last gate or unlocked group.
  int collected_stars = 0;
  // 0 without a stars gate.
  int collected_stars_goal = 0;
  // A debug skip lets the next list gate through. Never saved.
  bool is_force_pending_plot_blocker_list_complete = false;

  int missing_stars() const { return collected_stars_goal - collected_stars; }
};

const Gates& gates();
// Loads the gates; the level progress must be loaded already.
void gates_init();

// Each saves its value.
void plot_blocker_stars_set(std::optional<NodeAddress> gate);
void plot_blocker_list_complete_set(std::optional<NodeAddress> gate);
void plot_blocker_collected_stars_set(int stars);
void plot_blocker_collected_stars_goal_set(int stars);

bool plot_blocker_stars_is_exists();
bool plot_blocker_list_complete_is_exists();
bool plot_blocker_is_exists();
// Either gate waits in this chat.
bool plot_blocker_is_in_tab(std::string_view tab_name);

// The list gate's test, which uses up a forced pass.
bool game_level_list_is_complete();
void plot_blocker_force_list_complete();
// How much of the list gate's goal the newest group holds, from 0 to 100.
int plot_blocker_list_percent();

}  // namespace story
