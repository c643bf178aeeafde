/*
 * Verifies the order in which the world runs events, draws, creates and destroys instances. Probes
 * append a line to a journal kept in the game's state for each event they receive; frame()
 * advances the game by one frame, takes the journal out and leaves an empty one, so each
 * expectation sees a single frame. Code that has to run in the middle of a frame is put into a
 * probe's in_step.
 */
#include "runtime/world.h"

#include <gmock/gmock.h>

#include "runtime/action.h"
#include "runtime/alarm.h"
#include "runtime/diagnostics.h"
#include "runtime/engine.h"
#include "support/test_game.h"

namespace runtime {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

struct Ping {};
// It does not derive from Object, which lets the tests look up and destroy instances by an
// interface alone.
struct Mark {
  virtual ~Mark() = default;
};

class Probe : public Object, public Listener<Ping> {
 public:
  explicit Probe(std::string name) : name_(std::move(name)) {}

  void note(const std::string& event) const { state<Journal>().push_back(name_ + " " + event); }
  void on_event(const Ping& /*ping*/) override { note("async"); }

  Alarm alarm{*this, [this] { note("alarm"); }};
  std::function<void()> in_step;

 private:
  void on_destroy() override { note("destroy"); }
  void on_begin_step() override { note("begin"); }
  void on_step() override {
    note("step");
    // The function is taken out before it is called, so it runs in one step only, and it stays
    // alive during the call even if in_step is assigned again.
    if (in_step) std::exchange(in_step, {})();
  }
  void on_end_step() override { note("end"); }
  void on_draw() override { note("draw"); }
  void on_after_draw() override { note("after"); }
  void on_draw_gui() override { note("gui"); }

  std::string name_;
};

struct MarkedProbe : Probe, Mark {
  using Probe::Probe;
};

class WorldTest : public support::TestGame {
 protected:
  // Runs a frame and gives its entries that hold the word.
  Journal frame(std::string_view word = "") {
    game->wait();
    Journal entries = std::exchange(state<Journal>(), {});
    // An empty word is found at position 0 of every entry and so keeps them all.
    std::erase_if(entries, [&](const std::string& entry) { return entry.find(word) == std::string::npos; });
    return entries;
  }
};

TEST_F(WorldTest, RunsTheEventsOfAFrameInOrder) {
  create<Probe>(0, "a").alarm.arm(1);
  engine().events.post(Ping{});
  EXPECT_THAT(frame(), ElementsAre("a async", "a begin", "a alarm", "a step", "a end", "a draw", "a after", "a gui"));
}

TEST_F(WorldTest, DrawsByDepthThenAgeAndSkipsTheInvisible) {
  Probe& top = create<Probe>(-5, "top");
  Probe& older = create<Probe>(0, "older");
  create<Probe>(0, "younger");
  create<Probe>(9, "hidden").visible = false;
  // The greater depth is drawn first, and equal depths go from the oldest to the youngest. The
  // hidden probe has depth 9 and would lead the list if it were drawn.
  EXPECT_THAT(frame("draw"), ElementsAre("older draw", "younger draw", "top draw"));
  EXPECT_THAT(frame("hidden"), ElementsAre("hidden begin", "hidden step", "hidden end"));

  // The order is kept between frames only while nothing about it changes.
  top.depth = 3;
  EXPECT_THAT(frame("draw"), ElementsAre("top draw", "older draw", "younger draw"));
  older.destroy();
  create<Probe>(0, "newest");
  EXPECT_THAT(frame("draw"), ElementsAre("top draw", "younger draw", "newest draw"));
  // Nothing has changed since the last frame, so this one checks the order that was kept.
  EXPECT_THAT(frame("draw"), ElementsAre("top draw", "younger draw", "newest draw"));
}

TEST_F(WorldTest, ANewInstanceDrawsAtOnceButStepsInTheNextFrame) {
  create<Probe>(0, "a").in_step = [] { create<Probe>(0, "b"); };
  // The space after the name matters: a plain "b" would also match "a begin".
  EXPECT_THAT(frame("b "), ElementsAre("b draw", "b after", "b gui"));
  EXPECT_THAT(frame("b step"), testing::SizeIs(1));
}

TEST_F(WorldTest, DestructionIsImmediateForQueriesReferencesAndActions) {
  Probe& first = create<Probe>(0, "a");
  const Ref<Probe> second = create<MarkedProbe>(0, "b");
  const Action action(*second, [](Probe& probe) { probe.note("action"); });
  EXPECT_EQ(count<Probe>(), 2);
  EXPECT_TRUE(exists<Mark>());
  // The older probe steps first, so b is destroyed before its own step. The second destroy() and
  // the second action() leave no entry, and b gets no step, end or draw either.
  first.in_step = [&] {
    action();
    destroy_all<Mark>();
    second.destroy();
    action();
    EXPECT_FALSE(second);
    EXPECT_FALSE(exists<Mark>());
    EXPECT_THAT(all<Probe>(), ElementsAre(&first));
  };
  EXPECT_THAT(frame("b "), ElementsAre("b begin", "b action", "b destroy"));
  EXPECT_THROW(second->note("too late"), Error);
}

TEST_F(WorldTest, AlarmsCountWholeFramesAndCanBeCancelled) {
  Probe& probe = create<Probe>(0, "a");
  // Counts are rounded to the nearest whole frame, with one frame as the least: 0.2 gives 1, 2.4
  // gives 2 and 2.5 gives 3. The alarm must stay silent until the last of them.
  for (const auto& [count, frames] : {std::pair{0.2, 1}, {2.4, 2}, {2.5, 3}}) {
    probe.alarm.arm(count);
    EXPECT_EQ(probe.alarm.frames_left(), frames);
    for (int i = 1; i <= frames; ++i) EXPECT_EQ(frame("alarm").size(), i == frames ? 1 : 0) << count;
    EXPECT_FALSE(probe.alarm.is_running());
  }
  probe.alarm.arm(1);
  probe.alarm.cancel();
  EXPECT_THAT(frame("alarm"), testing::IsEmpty());
}

TEST_F(WorldTest, ARestartIsANewWorldWithoutDestroyEvents) {
  int boots = 0;
  relaunch([&] { ++boots; });
  create<Probe>(0, "a").in_step = game_restart;
  // This does not go through frame(), which would empty the journal itself and hide whether the
  // restart had done so.
  game->wait();
  EXPECT_EQ(boots, 2);
  EXPECT_FALSE(exists<Probe>());
  EXPECT_THAT(state<Journal>(), testing::IsEmpty());
}

}  // namespace
}  // namespace runtime
