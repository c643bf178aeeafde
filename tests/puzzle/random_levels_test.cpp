/*
 * Builds a level from a seed, sends it through the level file's text form and plays it with random
 * paths and boosters. After each step the board has to be at rest and consistent; at the end the
 * level is torn down while pieces may still be falling. LevelMaker makes the levels, and the
 * fixture plays and checks them. The seed feeds the level, the game and the choice of moves, so a
 * failing seed can be played again by its number.
 */
#include <cstdio>
#include <cstdlib>

#include "puzzle/board/dot.h"
#include "puzzle/board/shuffle.h"
#include "puzzle/flow/available_moves.h"
#include "puzzle/level/entry_format.h"
#include "puzzle/level/level_file.h"
#include "puzzle_game.h"
#include "runtime/random.h"
#include "runtime/world.h"

// Whatever the reader accepts must play: boards of every piece in any combination, played at random.
// QUENDREL_RANDOM_LEVELS=FIRST-LAST runs other seeds, for a long run under the sanitizers.
namespace puzzle {
namespace {

using runtime::Random;

constexpr int kMovesPerLevel = 12;

// Draws the colours and piece types once in the constructor; make then fills a grid and the
// conditions from them.
class LevelMaker {
 public:
  explicit LevelMaker(int seed) : random_(seed), colors_(random_.integer(1, 3)) {
    // Boards of a few types meet rare interplay more often than boards of all.
    const double share_of_types = random_.pick(std::array{0.15, 0.4, 1.0});
    // Codes without a format are skipped. With a small share no type at all may be chosen, and
    // then the board has dots only.
    for (int code = 0; code <= static_cast<int>(dots_type::key); ++code) {
      const EntryFormat* format = entry_format(code);
      if (format && random_.chance(share_of_types)) types_.push_back(format->type);
    }
  }

  Level make() {
    Level level{.grid{random_.integer(1, kMaxLevelSide), random_.integer(1, kMaxLevelSide)}};
    // The chance of adding one more entry to a cell, tried again after each: at 0.5 a cell gets
    // one extra on average. A later piece replaces the earlier one, while specials are set beside
    // it.
    const double crowding = random_.between(0.1, 0.7);
    for (dots_cell& cell : level.grid) {
      if (random_.chance(0.9)) cell.object = entry(dots_type::dot);
      while (!types_.empty() && random_.chance(crowding)) add(cell, entry(random_.pick(types_)));
    }

    LevelConditions& conditions = level.conditions;
    // Twice the moves that will be played, 24 for 12, so the turns don't run out first.
    conditions.max_turns = 2 * kMovesPerLevel;
    for (int& target : conditions.goals.values) target = random_.integer(0, 20);
    // Has to follow the loop, which gives every goal a small target. This one stays large, so the
    // level is not soon won.
    conditions.goals[goal_key::purple] = kMaxCount;
    for (int i = 0; i < colors_; ++i) conditions.is_color_enabled[kDotsColors[i]] = true;
    for (Pile& pile : conditions.piles.values) {
      pile = {random_.chance(0.2), random_.integer(0, 12), random_.pick(std::array{0.0, 10.0, 100.0})};
    }
    conditions.ratios[1].threshold = random_.integer(-1, 30);
    return level;
  }

 private:
  static void add(dots_cell& cell, const dots_entry& entry) {
    if (is_special(entry.type)) {
      cell.set_special(entry);
    } else {
      cell.object = entry;
    }
  }

  // Caps the drawn value at 3, so pieces can wear out within a dozen moves. Types without such a
  // value get 1.
  int few(const std::optional<CountRange>& range) {
    return range ? random_.integer(range->low, std::min(range->high, 3)) : 1;
  }

  dots_entry entry(dots_type type) {
    using enum dots_type;
    const EntryFormat& format = *entry_format(static_cast<int>(type));
    dots_entry made{.type = type,
                    .hp = few(format.hp),
                    .number = few(format.number),
                    .flag = random_.chance(0.5),
                    .color = kDotsColors[random_.integer(0, colors_ - 1)],
                    .color_2 = kDotsColors[random_.integer(0, colors_ - 1)]};
    if (type == dot && random_.chance(0.1))
      made.color_rule = random_.pick(std::array{ColorRule::random, ColorRule::chameleon});
    if (type == color_block && random_.chance(0.3)) made.color_rule = ColorRule::any;
    if (type == gravity_box) {
      // The list has no box in it, so a box never holds another and the recursion ends after one
      // step.
      made.held = std::make_shared<dots_entry>(entry(random_.pick(std::array{dot, stone, bomb, goal_dot, key})));
    }
    return made;
  }

  // Must stay above colors_: members are initialised in the order of declaration, and colors_
  // draws from it.
  Random random_;
  int colors_;
  std::vector<dots_type> types_;
};

class RandomLevels : public PuzzleGame {
 protected:
  // A walk that closes a loop when it happens to meet itself.
  Cells random_path(Random& random) {
    // Expects a board with at least one available move. The pair gives the path its first two
    // cells, which the look two cells back relies on.
    const available_pair pair = random.pick(dots_get_list_of_available_turns(board()));
    Cells path(pair.begin(), pair.end());
    // Stops when the last cell occurs twice, as in a, b, c, d, a, or after 30 tries. Stepping
    // straight back is refused, since it would undo the path and not close a loop.
    for (int tries = 0; tries < 30 && std::ranges::count(path, path.back()) == 1; ++tries) {
      const CellPos next = path.back() + random.pick(kSides);
      const Piece* piece = selectable_piece_at(board(), next);
      if (piece && piece->color == at(path[0])->color && next != path[path.size() - 2]) path.push_back(next);
    }
    return path;
  }

  // What the three boosters do to the board.
  void use_random_booster(Random& random) {
    Piece* target = at(board().cells.position(random.integer(0, board().cells.size() - 1)));
    // An empty cell has nothing to hit, so it means a shuffle as well. Some pieces fit none of the
    // branches, and then nothing happens.
    if (!target || random.chance(0.3)) {
      dots_level_shuffle(board());
      level().ensure_move();
    } else if (target->type == dots_type::dot && random.chance(0.5)) {
      dots_dot_destroy_by_color_hit(board(), target->color, target->position);
      level().gameflow.resolve_booster_hit();
    } else if (!is_pass(target->type) && target->type != dots_type::goal_dot) {
      target->hit();
      level().gameflow.resolve_booster_hit();
    }
    settle();
  }

  static void expect_sound_board_at_rest() {
    for (const Piece* piece : runtime::all<Piece>()) {
      // Ice and black fire are the only pieces that may still be shrinking.
      if (is_one_of(piece->type, dots_type::iceblock, dots_type::black_fire)) continue;
      ASSERT_TRUE(piece->hp > 0 && !piece->is_destroyed)
          << "a dead piece stays: type " << static_cast<int>(piece->type);
    }
    for (const dots_type type : kFallingTypes) {
      for (const FallingPiece& piece : board().pieces<FallingPiece>(type)) {
        // A held piece is not in the grid itself; its box stands in the cell for it.
        const Piece* owner_of_cell = piece.holder() ? piece.holder() : &piece;
        ASSERT_EQ(at(piece.cell), owner_of_cell) << "a piece is off the grid: type " << static_cast<int>(type);
        ASSERT_LT(distance(piece.position, centre(piece.cell)), 1.5) << "astray: type " << static_cast<int>(type);
      }
    }
    // Goes down past the spaces at the top of the column. The first other cell is where the refill
    // enters, so it may not still be waiting for a piece.
    for (int x = 0; x < board().cells.width(); ++x) {
      int y = 0;
      while (y + 1 < board().cells.height() && board().cells[{x, y}].is_space()) ++y;
      ASSERT_FALSE((board().cells[{x, y}].is_ready_to_place())) << "column " << x << " was not refilled";
    }
  }

  void play_at_random(int seed) {
    const Level made = LevelMaker(seed).make();
    // The game gets what the reader makes of the text, so saving and loading are tested along with
    // the play. The same text is in the trace of a failure.
    const std::string text = dots_level_save(made.grid, made.conditions, {});
    SCOPED_TRACE(testing::Message() << "seed " << seed << ": " << text);
    options.seed = seed;
    boot();
    play(dots_level_load(text));

    Random random(seed);
    // HasFailure is asked each time because a failed ASSERT in a helper doesn't end this loop.
    for (int i = 0; i < kMovesPerLevel && !HasFailure() && level().is_player_control_available(); ++i) {
      if (random.chance(0.2)) {
        use_random_booster(random);
      } else {
        // Each random path has to cost exactly one turn. Boosters are not held to that.
        const int turn = board().goals.current_turn();
        move(random_path(random));
        EXPECT_EQ(board().goals.current_turn(), turn + 1);
      }
      game->wait();
      expect_sound_board_at_rest();
    }

    // Leaving in the middle of a cascade.
    if (level().is_player_control_available()) {
      trace(random_path(random));
      game->release();
      game->wait(random.integer(0, 60));
    }
    level().destroy();
    // Gives the world two frames without the level, so that whatever is left of it gets to run.
    game->wait(2);
  }
};

TEST_F(RandomLevels, NeverCrashOrHang) {
  int first = 1;
  int last = 120;
  // "5-9" plays the seeds 5 to 9, both included; text without two numbers fails the test. The loop
  // stops at the first seed that fails.
  if (const char* range = std::getenv("QUENDREL_RANDOM_LEVELS")) {
    ASSERT_EQ(std::sscanf(range, "%d-%d", &first, &last), 2);
  }
  for (int seed = first; seed <= last && !HasFailure(); ++seed) play_at_random(seed);
}

}  // namespace
}  // namespace puzzle
