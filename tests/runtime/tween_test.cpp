/*
 * Checks easing curves at known points, then drives tweens through a test game frame by frame. The
 * fixture holds two plain numbers and the object that owns the tweens; a tween writes to its
 * number while the test waits, so the expected values follow from the frames waited so far. Sixty
 * frames make one second.
 */
#include "runtime/tween.h"

#include "runtime/world.h"
#include "support/test_game.h"

namespace runtime {
namespace {

struct Owner : Object {};

class TweenTest : public support::TestGame {
 protected:
  Owner& owner = create<Owner>(0);
  double a = 0;
  double b = 0;
};

TEST(Ease, CurvesPassThroughTheirKnownPoints) {
  // The values follow from the curves' formulas: quad_out gives 1 - 0.5^2 = 0.75 and cubic_in_out
  // gives 4 * 0.25^3 = 0.0625.
  const std::tuple<Ease, double, double> cases[] = {
      {Ease::quad_out, 0.5, 0.75},      {Ease::cubic_in_out, 0.25, 0.0625},  {Ease::sine_in_out, 0.5, 0.5},
      {Ease::back_out, 0.5, 1.0876975}, {Ease::elastic_out, 0.15, 1.353553}, {Ease::bounce_out, 0.5, 0.765625},
      {Ease::bounce_out, 0.2, 0.3025},  {Ease::expo_in, 0.9, 0.5},           {Ease::circ_in, 0.6, 0.2},
  };
  for (const auto& [ease, progress, value] : cases)
    EXPECT_NEAR(eased(ease, progress), value, 1e-6) << static_cast<int>(ease);
}

TEST_F(TweenTest, LandsExactlyAndOnTime) {
  int finishes = 0;
  const Tween move = tween(owner, a, 0.3, 0.4, {Ease::back_out, 0.1}).on_finish([&] { ++finishes; });
  game->wait(5);
  a = 0.1;  // The start value is read when the delay is over.
  // The delay takes 6 frames and the move 24, so 5 + 24 stops one frame short of the end.
  game->wait(24);
  EXPECT_FALSE(move.is_finished());
  game->wait();
  EXPECT_EQ(a, 0.3);
  EXPECT_TRUE(move.just_finished());
  game->wait();
  EXPECT_FALSE(move.just_finished());
  EXPECT_TRUE(move.is_finished());
  EXPECT_EQ(finishes, 1);
}

TEST_F(TweenTest, ATimelineRunsItsTracksInTurn) {
  Tween line = tween(owner, a, 10, 1).with(b, 4, 0.5).then(a, 0, 1, {.delay = 0.5});
  game->wait(30);
  EXPECT_NEAR(a, 5, 1e-9);
  EXPECT_EQ(b, 4);
  // Frame 120 is second 2: 1 s for the first step, 0.5 s of delay, then half the way from 10 to 0.
  game->wait(90);
  EXPECT_NEAR(a, 5, 1e-9);
  game->wait(30);
  EXPECT_TRUE(line.just_finished());
}

TEST_F(TweenTest, ReversesAndRepeats) {
  Tween move = tween(owner, a, 60, 1);
  game->wait(40);
  move.reverse();
  game->wait(10);
  EXPECT_NEAR(a, 30, 1e-9);
  game->wait(30);
  EXPECT_EQ(a, 0);
  EXPECT_TRUE(move.is_finished());

  tween(owner, a, 60, 1).repeat(Repeat::ping_pong);
  tween(owner, b, 60, 1).repeat(Repeat::loop);
  // 190 frames are three passes of 60 and 10 more: ping_pong is on its way down at 60 - 10, loop
  // has started again and is at 10.
  game->wait(190);
  EXPECT_NEAR(a, 50, 1e-6);
  EXPECT_NEAR(b, 10, 1e-6);
}

TEST_F(TweenTest, StopsWhenToldAndDiesWithItsOwner) {
  Tween stopped = tween(owner, a, 60, 1, {.from = 30}).stop();
  const Tween orphan = tween(owner, b, 60, 1);
  game->wait(10);
  // A stopped tween does not even write its from value of 30.
  EXPECT_EQ(a, 0);
  owner.destroy();
  stopped.resume();
  game->wait(10);
  EXPECT_EQ(a, 0);
  EXPECT_NEAR(b, 10, 1e-9);
  EXPECT_FALSE(orphan.is_playing());
}

}  // namespace
}  // namespace runtime
