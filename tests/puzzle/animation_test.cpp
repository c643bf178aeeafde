/*
 * Plays animations from a small table written by the tests and checks frame counts, queueing,
 * delays and error texts. The Animator belongs to the fixture, not to the game world, so run has
 * to step it after each game frame.
 */
#include <gmock/gmock.h>

#include "puzzle/board/animator.h"
#include "runtime/diagnostics.h"
#include "support/test_game.h"

namespace puzzle {
namespace {

class Animations : public support::TestGame {
 protected:
  Animations() {
    // spr_virus has 12 frames.
    write_data("animations.json", R"({"Lock": {
        "IDLE": {"sprite_name": ["spr_lock", ["spr_virus", 600]]},
        "DESTROY": {"sprite_name": "spr_virus", "is_looped": false},
        "CLOSE": {"sprite_name": "spr_virus", "is_looped": false},
        "HIDE": {"sprite_name": "spr_lock"}}})");
  }

  void run(int frames) {
    for (int i = 0; i < frames; ++i) {
      game->wait();
      animator.step();
    }
  }

  Animator animator;
};

TEST_F(Animations, AOneShotPlaysOutBeforeWhatIsQueuedButGivesWayToAForcedStart) {
  animator.open(AnimationSystem::lock);
  animator.start(Animation::destroy);
  animator.start(Animation::hide);
  // The 12 sprite frames take 30 steps, 2.5 each: after 28 steps 11.2 have passed, which counts as
  // 11.
  run(28);
  EXPECT_EQ(animator.progress(Animation::destroy), 11.0 / 12);
  EXPECT_FALSE(animator.is_complete(Animation::destroy));
  run(2);
  EXPECT_TRUE(animator.is_complete(Animation::destroy));
  EXPECT_EQ(animator.current(), Animation::hide);
  // Completion shows for a single step, so code that polls it has to look on every one.
  run(1);
  EXPECT_FALSE(animator.is_complete(Animation::destroy));

  animator.start(Animation::destroy);
  // force drops the running one-shot at once; with nothing queued behind it, the end of close
  // leads back to idle.
  animator.force(Animation::close);
  EXPECT_EQ(animator.current(), Animation::close);
  run(30);
  EXPECT_EQ(animator.current(), Animation::idle);
}

TEST_F(Animations, ADelayedStartKeepsTheFramesAlreadyWaited) {
  animator.open(AnimationSystem::lock);
  animator.start_delayed(Animation::close, 1);
  run(10);
  // 0.25 seconds are 15 steps, and the 10 already waited count: 4 more make 14, and the next one
  // starts it.
  animator.start_delayed(Animation::destroy, 0.25);
  run(4);
  EXPECT_TRUE(animator.is_start_pending());
  run(1);
  EXPECT_EQ(animator.current(), Animation::destroy);
}

TEST_F(Animations, TheChosenVariantPlaysAtItsOwnRateButNeverSkipsAFrame) {
  // Picks the second entry of sprite_name. A rate of 600 would mean 10 frames a step, but a step
  // advances by one at most, so 3 + 5 gives 8.
  db_animations().find(AnimationSystem::lock, Animation::idle)->sprite_variant = 1;
  animator.idle_start_frame = [] { return 3; };
  animator.open(AnimationSystem::lock);
  run(5);
  EXPECT_EQ(animator.frame(), 8);
}

TEST_F(Animations, WhatTheFileLacksOrGetsWrongIsNamed) {
  const auto complains = [](std::string_view part) {
    return testing::ThrowsMessage<runtime::Error>(testing::HasSubstr(part));
  };
  EXPECT_THAT([&] { animator.open(AnimationSystem::bug); }, complains("Animated obj with this name (Bug)"));
  EXPECT_THAT([&] { animator.open(AnimationSystem::lock, Animation::hit); },
              complains("Lock: Animation with this name (HIT)"));

  write_data("animations.json", R"({"Bug": {"IDLE": {"sprite_name": "spr_moth"}}})");
  // These mistakes surface while the database is being built, before an animator opens anything.
  EXPECT_THAT([] { AnimationDatabase{}; }, complains("Bug: Sprite with this name (spr_moth)"));
  write_data("animations.json", R"({"Bug": {"DESTROY": {"sprite_name": "spr_lock", "is_looped": false}}})");
  EXPECT_THAT([] { AnimationDatabase{}; }, complains("DESTROY of Bug"));
}

}  // namespace
}  // namespace puzzle
