#pragma once

#include <string>
#include <vector>

#include "puzzle/level/cell.h"
#include "puzzle/level/flexible_ratio.h"
#include "puzzle/level/grid.h"

namespace puzzle {

inline constexpr int kMaxLevelSide = 10;

// One kind of piece that the refill may bring.
struct Pile {
  bool is_enabled = false;
  // The most pieces of the kind on the board at once.
  int size = 0;
  // How much of the pile one refill brings.
  double percent = 10;

  friend bool operator==(const Pile&, const Pile&) = default;
};

// All that a level says besides its board.
struct LevelConditions {
  int max_turns = 0;
  // 0 is no goal.
  PerGoal<int> goals;
  PerColor<bool> is_color_enabled;
  PerPile<Pile> piles;
  // Those of a new level: every colour in its bag, and a second column that is not in use.
  std::vector<ratio_column> ratios{{0, 0.2, 0.45, 0, 0.3, {{9, 9, 9, 9, 9}}}, {}};

  friend bool operator==(const LevelConditions&, const LevelConditions&) = default;
};

// A level as its file has it: plain data, shared by the game, the editor and the tools.
struct Level {
  Grid<dots_cell> grid;
  LevelConditions conditions;
  // "05.03.2021 (14:07)"; empty when the file has none.
  std::string save_time;
};

// The goals that the level is played for: its count of pacmans becomes one goal for each colour among that many
// pacmans of the board, taken column by column.
PerGoal<int> goals_in_play(const Level& level);

// Which level and variant is played. The editor's test play has neither.
struct LevelId {
  int level = -1;
  int variant = -1;

  // "12.2".
  std::string to_string() const;
  friend constexpr bool operator==(LevelId, LevelId) = default;
};

}  // namespace puzzle
