/*
 * Plays the boosters as a player would, through the badge bar and taps on the board, and checks
 * their targets, stock, turn cost and unlocking. Typically give() fills the wallet, play() lays
 * out a board from a picture, and use() arms a badge, taps a cell and lets the board settle. The
 * wallet keeps its contents from one play() to the next within a test, so stock is compared before
 * and after a use, while the armed booster is read from the current level.
 */
#include "core/display.h"
#include "puzzle/board/dot.h"
#include "puzzle/boosters/booster_bar.h"
#include "puzzle_game.h"
#include "runtime/world.h"
#include "shell/modal.h"

namespace puzzle {
namespace {

using namespace runtime;
using enum core::BoosterType;

const Picture kPlain{"r r g", "b y g", "y r b"};
// Both cells are red in kPlain, so the pair is a legal move. Cells are written column first, then
// row.
const Cells kTopPair{{0, 0}, {1, 0}};

class BoosterPlay : public PuzzleGame {
 protected:
  static int owned(core::BoosterType booster) { return core::wallet().boosters(booster); }
  static std::optional<core::BoosterType> armed() { return level().boosters.selected(); }

  void use(core::BoosterType booster, CellPos cell) {
    // Pressing the badge of the armed booster would put it away, and a refused tap leaves a
    // booster armed, hence the check.
    if (armed() != booster) press_badge(booster);
    game->tap(centre(cell));
    settle();
  }
};

TEST_F(BoosterPlay, BadgesArmSwitchAndPutAway) {
  give(shuffle);
  give(color_hit);
  play(kPlain);
  const auto& dot = static_cast<o_dots_dot&>(*at({0, 0}));
  EXPECT_FALSE(bar().badge_centre(shot));
  EXPECT_EQ(bar().badge_centre(color_hit)->x - bar().badge_centre(shuffle)->x, 133);

  press_badge(shuffle);
  EXPECT_TRUE(dot.is_booster_shuffle_effect);
  EXPECT_TRUE(game->wait_text("Tap any chip to shuffle", 30));
  press_badge(color_hit);
  EXPECT_FALSE(dot.is_booster_shuffle_effect);
  // Shuffle marks its targets with a flag on the dot, the colour hit with one effect object per
  // target; the nine dots of kPlain are all targets.
  EXPECT_EQ(count<o_effect_booster_select>(), 9);
  press_badge(color_hit);
  game->wait(16);
  EXPECT_FALSE(armed());
  EXPECT_EQ(count<o_effect_booster_select>(), 0);

  press_badge(shuffle);
  // trace() leaves the finger down. With a booster armed it links nothing, and letting go off to
  // the side neither spends nor disarms the booster; a complete tap near the lower left edge does
  // disarm it.
  trace(kTopPair);
  EXPECT_EQ(board().path.size(), 0);
  game->move({5, 300});
  game->release();
  EXPECT_EQ(armed(), shuffle);
  game->tap({5, core::view_h() - 150});
  EXPECT_FALSE(armed());
  EXPECT_EQ(owned(shuffle), 5);
}

TEST_F(BoosterPlay, AnEmptyBadgeOpensItsShopAndAPurchaseRunsItsCountUp) {
  std::optional<core::BoosterType> shop;
  ports().open_booster_shop = [&](core::BoosterType booster) { shop = booster; };
  core::player_booster_set_unlocked(shot, true);
  play(kPlain);
  EXPECT_TRUE(game->has_text("+"));
  press_badge(shot);
  EXPECT_EQ(shop, shot);
  EXPECT_FALSE(armed());

  // The badge still shows the old number 15 frames after the stock has changed and then counts up:
  // from 0 to 11 in the first pass, from 11 to 22 in the second.
  for (const int before : {0, 11}) {
    dots_booster_bounce(shot);
    core::player_booster_change(shot, 11);
    game->wait(15);
    EXPECT_EQ(bar().shown_count(shot), before);
    game->wait(60);
    EXPECT_TRUE(game->has_text(std::to_string(before + 11)));
  }
}

TEST_F(BoosterPlay, BadgesAreDeafDuringACascadeAndAfterTheEnd) {
  give(shot);
  Level last_turn = level_from(kPlain);
  last_turn.conditions.max_turns = 1;
  play(last_turn);
  // Traced and released by hand because move() would wait for the cascade to end, and the first
  // press has to land inside it. After settle() the single turn is spent and the level is over.
  trace(kTopPair);
  game->release();
  press_badge(shot);
  EXPECT_FALSE(armed());
  settle();
  press_badge(shot);
  EXPECT_FALSE(armed());
}

TEST_F(BoosterPlay, EachTakesOnlyItsOwnTargets) {
  const struct {
    std::string cell;
    bool is_shuffled, is_shot, is_color_hit;
  } cases[] = {
      {"r", true, true, true},           {"r+chain", true, true, false},    {"key:r", false, true, true},
      {"box=r", true, true, false},      {"pacman:r", false, true, false},  {"twin:r:g", false, true, false},
      {"stone", false, true, false},     {"blackfire", false, true, false}, {"r+lock", false, false, false},
      {"r+gate:1", false, false, false}, {"bomb:3", false, false, false},   {"#", false, false, false},
  };
  // A booster is spent on each target it hits, and the shot alone finds eight in the table, so the
  // stock must be large.
  for (const auto booster : core::kBoosterTypes) give(booster, 99);
  for (const auto& [cell, is_shuffled, is_shot, is_color_hit] : cases) {
    for (const auto& [booster, is_target] :
         {std::pair{shuffle, is_shuffled}, {shot, is_shot}, {color_hit, is_color_hit}}) {
      // The two greens provide a possible move; a board without one would be shuffled or
      // recoloured before the booster is tried.
      play({"g g " + cell});
      const int before = owned(booster);
      use(booster, {2, 0});
      EXPECT_EQ(before - owned(booster), is_target ? 1 : 0) << cell << " by " << static_cast<int>(booster);
      EXPECT_EQ(armed().has_value(), !is_target) << cell;
    }
  }
}

TEST_F(BoosterPlay, UsesActOnTheBoardCostNoTurnAndAreRecorded) {
  for (const auto booster : core::kBoosterTypes) give(booster);
  play({"r g r r+chain", "b r g r+lock", "y y b pacman:r:3"});

  use(color_hit, {0, 0});
  // The free reds at (0, 0), (2, 0) and (1, 1) are gone and purple has refilled their columns. The
  // chained and the locked red stay, and so does the red pacman with its 3 hp.
  EXPECT_EQ(row(0) + row(1) + row(2),
            "pppr"
            "bggr"
            "yyb*");
  EXPECT_EQ(at({3, 2})->hp, 3);
  EXPECT_EQ(board().do_no_generate_color, dots_color::red);

  use(shot, {0, 1});
  EXPECT_EQ(column(0), "ppy");

  const std::string before = row(0) + row(1) + row(2);
  use(shuffle, {0, 0});
  const std::string after = row(0) + row(1) + row(2);
  EXPECT_NE(after, before);
  EXPECT_TRUE(std::ranges::is_permutation(after, before));

  EXPECT_EQ(board().goals.current_turn(), 0);
  // One use of each booster is entered with its value in coins, 15 in total, although the uses
  // came out of the given stock.
  EXPECT_EQ(level().statistic.coins_spent(), 2 + 5 + 8);
}

TEST_F(BoosterPlay, AShotCanWinTheLevel) {
  give(shot);
  Level one_to_go = level_from(kPlain);
  // Replaces the picture's own yellow target of 999, so the one yellow dot at (1, 1) is enough to
  // win.
  one_to_go.conditions.goals[goal_key::yellow] = 1;
  play(one_to_go);
  use(shot, {1, 1});
  EXPECT_TRUE(level().ending.is_end_game());
}

TEST_F(BoosterPlay, AShotTurnBlockShowsItsTurnsAtOnce) {
  give(shot);
  play({"r r turns:3", "b y g"});
  use(shot, {2, 0});
  // The default 50 turns plus the 3 of the block; the shot itself takes none away.
  EXPECT_EQ(board().goals.remain_turns(), 53);
  EXPECT_TRUE(game->has_text("53"));
}

TEST_F(BoosterPlay, EachUnlocksOnceAtItsMoment) {
  // Booster, level number and the turns to play there before the offer comes: shuffle in level 9
  // after two, shot in level 11 at once, colour hit in level 12 after five.
  for (const auto& [booster, number, turns] : {std::tuple{shuffle, 9, 2}, {shot, 11, 0}, {color_hit, 12, 5}}) {
    SCOPED_TRACE(number);
    const auto play_turns = [&, number = number](int variant, int count) {
      play_as({number, variant}, level_from(kPlain));
      // The refill is purple, so the top pair is a legal move again after every turn.
      for (int turn = 0; turn < count; ++turn) move(kTopPair);
    };
    // The same number in variant 2 must not unlock anything; variant 1 does, and a second play of
    // it must stay silent.
    play_turns(2, turns);
    EXPECT_FALSE(core::wallet().is_unlocked(booster));

    play_turns(1, turns);
    EXPECT_EQ(board().goals.current_turn(), turns);
    ASSERT_TRUE(game->wait_text("New Hack!", 120));
    // The back key must not dismiss the offer: choose() still has to find its button afterwards.
    game->key(Key::backspace);
    choose("Take it");
    ASSERT_TRUE(game->wait_until([] { return !shell::is_pop_up_showed(); }));
    game->wait(30);
    press_badge(booster);
    EXPECT_EQ(armed(), booster);

    play_turns(1, turns);
    EXPECT_FALSE(shell::is_pop_up_showed());
    // The gift of three came once: arming the badge spent nothing and the replay added nothing.
    EXPECT_EQ(owned(booster), 3);
  }
}

}  // namespace
}  // namespace puzzle
