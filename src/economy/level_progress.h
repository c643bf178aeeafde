#pragma once

#include <array>

#include "story/plot_node.h"

// How far the player has come in the puzzle. Every change is saved at once.
namespace economy {

inline constexpr int kGroupCount = story::kLevelGroupCount;
inline constexpr int kLevelsPerGroup = 6;
inline constexpr int kLevelCount = kGroupCount * kLevelsPerGroup;
inline constexpr int kStarsPerLevel = 3;
inline constexpr int kStarsPerGroup = kLevelsPerGroup * kStarsPerLevel;

// A level by its place on the map; both count from 0.
struct level_slot {
  int group = 0;
  int index = 0;

  // As the player sees it, from 1.
  constexpr int number() const { return group * kLevelsPerGroup + index + 1; }
  // The total of its group at which it opens.
  constexpr int stars_needed() const { return index == 0 ? 0 : 2 * index - 1; }

  friend constexpr bool operator==(level_slot, level_slot) = default;
};

using level_group_progress = std::array<int, kLevelsPerGroup>;

struct LevelProgress {
  std::array<level_group_progress, kGroupCount> map_of_progress{};
  // By level number - 1: the level has opened and has not been started yet.
  std::array<bool, kLevelCount> new_labels{};
  int number_of_unlocked_groups = 0;
  // The page on which the map opens. Never saved.
  int selected_level_group = -1;
  // Of the newest group; the older ones are always open.
  bool is_group_hacked = false;

  // -1 while none is unlocked.
  int newest_group() const { return number_of_unlocked_groups - 1; }
  bool needs_hack(int group) const { return group == newest_group() && !is_group_hacked; }
  int stars(level_slot level) const { return map_of_progress.at(level.group).at(level.index); }
  bool is_new(level_slot level) const { return new_labels.at(level.number() - 1); }
};

const LevelProgress& level_progress();
// Loads the progress; saved counts that are out of range are brought into it.
void game_level_progress_init();

// 0 for a negative group.
int game_level_number_of_stars(int group);
int game_newest_group_stars();
// How many more stars its group needs before the level opens; 0 for an open level.
int game_level_missing_stars(level_slot level);

// Adds a star, which also counts towards the story's gate. False for a level that has them all.
bool game_level_progress(level_slot level);

// Makes this many groups available, of which the last waits for its hack. It never takes a group away.
void game_level_list_unlock(int count);
// Keeps only this many groups: the others lose their stars, and the story's gates are cleared.
void game_level_list_lock(int count);
// For debugging: unlike a lock, it leaves stars and gates alone.
void game_level_list_hide_all();

void game_set_hacked_status(bool is_hacked);
void game_set_new_label(level_slot level, bool is_new);
void game_select_level_group(int group);

}  // namespace economy
