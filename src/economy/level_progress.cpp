/*
 * Holds the stars, unlocked groups, hack flag and new labels in runtime state and writes them back
 * as they change. game_level_progress_init has to run first to fill that state from the save;
 * after it, reads go through level_progress(). Earning a star also raises the story's collected
 * stars. Unlocking a group makes it the newest and leaves it waiting for a hack, while locking
 * clears stars and resets the story's gates.
 */
#include "economy/level_progress.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "core/json_files.h"
#include "core/value_files.h"
#include "runtime/json.h"
#include "runtime/world.h"
#include "services/analytics.h"
#include "story/gates.h"

namespace economy {
using namespace runtime;

namespace {

constexpr std::string_view kLevelsKey = "levels";
constexpr std::string_view kLockKey = "levels_lock";
constexpr std::string_view kUnlockedKey = "unlocked_level_group";
constexpr std::string_view kHackedKey = "is_group_hacked";
constexpr std::string_view kNewLabelKey = "levels_new_label";

LevelProgress& own_progress() { return state<LevelProgress>(); }

// Accepts damaged or short data: anything but an array gives no stars, absent or unreadable
// entries count as 0, and the rest are clamped. [5, -1, 2] becomes 3, 0, 2, 0, 0, 0.
level_group_progress read_group(const Json& saved) {
  level_group_progress stars{};
  if (!saved.is_array()) return stars;
  for (std::size_t index = 0; index < std::min(stars.size(), saved.size()); ++index) {
    stars[index] = std::clamp(json_int(saved[index]).value_or(0), 0, kStarsPerLevel);
  }
  return stars;
}

void game_load_level_progress() {
  const Json levels = core::file_get_json(core::kMainSaveFile, {kLevelsKey});
  for (int group = 0; group < kGroupCount; ++group) {
    own_progress().map_of_progress[group] = read_group(json_member(levels, std::to_string(group)));
  }
}

void game_save_level_progress() {
  Json levels = Json::object();
  for (int group = 0; group < kGroupCount; ++group) {
    levels[std::to_string(group)] = level_progress().map_of_progress[group];
  }
  core::file_set_json(core::kMainSaveFile, {kLevelsKey}, levels);
}

void game_load_new_label() {
  auto saved = core::file_get_value(core::kLevelsNewLabelFile, kNewLabelKey, std::vector<bool>{});
  // Brings the list to the array's exact length, padding with false or cutting. Without this a
  // longer saved list would be copied past the end of new_labels.
  saved.resize(kLevelCount);
  std::copy(saved.begin(), saved.end(), own_progress().new_labels.begin());
}

void game_save_new_label() {
  const auto& labels = level_progress().new_labels;
  core::file_set_value(core::kLevelsNewLabelFile, kNewLabelKey, std::vector<bool>(labels.begin(), labels.end()));
}

// Also turns the map to the newest remaining group; a count of 0 selects -1, meaning none.
void set_unlocked_groups(int count) {
  own_progress().number_of_unlocked_groups = core::save_set_nested_value({kLockKey, kUnlockedKey}, count);
  game_select_level_group(count - 1);
}

}  // namespace

const LevelProgress& level_progress() { return own_progress(); }

void game_level_progress_init() {
  LevelProgress& progress = own_progress();
  // The clamp keeps newest_group() between -1 and the last valid group. It must be set before the
  // selected group, which is derived from it.
  progress.number_of_unlocked_groups =
      std::clamp(core::save_get_nested_value({kLockKey, kUnlockedKey}, 0), 0, kGroupCount);
  progress.selected_level_group = progress.newest_group();
  progress.is_group_hacked = core::save_get_nested_value({kLockKey, kHackedKey}, false);
  game_load_level_progress();
  game_load_new_label();
}

int game_level_number_of_stars(int group) {
  // newest_group() is -1 while nothing is unlocked, so that case has to be answered before the
  // lookup, where at() would throw.
  if (group < 0) return 0;
  const level_group_progress& stars = level_progress().map_of_progress.at(group);
  return std::accumulate(stars.begin(), stars.end(), 0);
}

int game_newest_group_stars() { return game_level_number_of_stars(level_progress().newest_group()); }

int game_level_missing_stars(level_slot level) {
  // The level at index 3 needs 5 stars: with 2 in its group 3 are missing, with 7 the difference
  // is negative and becomes 0.
  return std::max(level.stars_needed() - game_level_number_of_stars(level.group), 0);
}

bool game_level_progress(level_slot level) {
  // stars() looks up with at(), so a slot outside the map throws here, before the unchecked
  // indexing below.
  if (level_progress().stars(level) >= kStarsPerLevel) return false;
  ++own_progress().map_of_progress[level.group][level.index];
  game_save_level_progress();
  story::plot_blocker_collected_stars_set(story::gates().collected_stars + 1);
  return true;
}

void game_level_list_unlock(int count) {
  if (count <= level_progress().number_of_unlocked_groups || count > kGroupCount) return;
  set_unlocked_groups(count);
  // Reports the first level of the new group: a count of 3 gives group 2, index 0, which is number
  // 13.
  services::analytics_next_level(level_slot{count - 1, 0}.number());
  // The flag belongs to whichever group is newest, so it has to be cleared when another takes that
  // place.
  game_set_hacked_status(false);
}

void game_level_list_lock(int count) {
  if (count < 0 || count >= level_progress().number_of_unlocked_groups) return;
  auto& groups = own_progress().map_of_progress;
  // Clears to the end of the map, not just the groups that were unlocked.
  std::fill(groups.begin() + count, groups.end(), level_group_progress{});
  game_save_level_progress();
  set_unlocked_groups(count);
  // The group that is now last was open as an older one; without this it would ask for a hack
  // again.
  game_set_hacked_status(true);

  story::plot_blocker_collected_stars_set(0);
  story::plot_blocker_collected_stars_goal_set(0);
  story::plot_blocker_stars_set(std::nullopt);
  story::plot_blocker_list_complete_set(std::nullopt);
}

// The stars stay saved, so they show again once the groups are unlocked.
void game_level_list_hide_all() { set_unlocked_groups(0); }

void game_set_hacked_status(bool is_hacked) {
  own_progress().is_group_hacked = core::save_set_nested_value({kLockKey, kHackedKey}, is_hacked);
}

void game_set_new_label(level_slot level, bool is_new) {
  // The labels lie in one flat list: group 1, index 2 is number 9 and sits at place 8.
  own_progress().new_labels.at(level.number() - 1) = is_new;
  game_save_new_label();
}

void game_select_level_group(int group) { own_progress().selected_level_group = group; }

}  // namespace economy
