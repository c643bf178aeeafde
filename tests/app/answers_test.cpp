/*
 * Plays small written stories to check what picking an answer does and how the answers are
 * dragged. A test adds its tabs first, then launches, then opens the chat, because launch() writes
 * the project file from the tabs added so far. Results are read from the reputations, the save
 * folder and the answer carousel.
 */
#include "core/value_files.h"
#include "fixture_story.h"
#include "messenger/answers/answer_area.h"
#include "messenger/rooms/delivery.h"
#include "runtime/world.h"
#include "shell/ports.h"
#include "story/reputation.h"

namespace app {
namespace {

class Answers : public FixtureStory {
 protected:
  // Frames to let pass after a chat opens or a drag ends, before the next touch or check.
  static constexpr int kSlideFrames = 40;
};

// The answer concerns whoever spoke last: in a group, the newest member who is not the player.
TEST_F(Answers, AnAnswerChangesTheReputationOfTheLastSpeakerAndIsLogged) {
  add_tab("T_Michael", {message(1, "Michael", "Start"), ending(2)}, chain(1, 2));
  // Michael speaks first and Helen last before the answer, so a change that went to the first
  // speaker would show up. The 1 on message 3 is the reputation that the answer gives.
  add_tab("T_General",
          {message(1, "Michael", "Hello", 0, "day_1-2"), message(2, "Helen", "Hi"), message(3, "Player", "Thanks", 1),
           message(4, "Michael", "Fine")},
          chain(1, 4));
  launch();
  const double michael = story::reputation_get("Michael");
  const double helen = story::reputation_get("Helen");
  messenger::chat_room_add("T_General", {1}, messenger::Announce::silently);
  shell::ports().open_chat("T_General");
  ASSERT_TRUE(game->wait_text("Thanks"));
  game->wait(kSlideFrames);
  ASSERT_TRUE(game->tap_text("Thanks"));
  ASSERT_TRUE(game->wait_text("Fine"));

  EXPECT_EQ(story::reputation_get("Helen"), helen + 1);
  EXPECT_EQ(story::reputation_get("Michael"), michael);
  // The day in the log is the short name of message 1, while the id and the text are those of the
  // answer.
  EXPECT_EQ(read_save(core::kRelationshipLogFile), "T_General : day_1-2\nmessage id: 3\nThanks\n\n");
}

// The answers follow the finger at 0.85 of its drag; a short drag is neither a tap nor a swipe.
TEST_F(Answers, OnlyADragOfMoreThanFortyPixelsBringsTheOtherAnswerToTheFront) {
  add_tab("T_Michael",
          {message(1, "Michael", "Choose"), message(2, "Player", "First"), message(3, "Player", "Second"), ending(4)},
          {link(1, 2), link(1, 3), link(2, 4), link(3, 4)});
  launch();
  shell::ports().open_chat("T_Michael");
  ASSERT_TRUE(game->wait_text("First"));
  game->wait(kSlideFrames);
  // Looks the answer area up at each call, so that no reference to it is kept across the frames of
  // a drag.
  const auto front = [] {
    const messenger::AnswerCarousel& carousel = runtime::find<messenger::o_chat_answers>()->carousel();
    return carousel.answers()[carousel.selected_answer()].message.text;
  };
  ASSERT_EQ(front(), "First");

  struct Case {
    double drag;
    std::string_view front;
  };
  // The cases share one carousel, and each starts from the answer that the one before left in
  // front. A drag of 45 moves the answers by 38.25, short of forty; 48 moves them by 40.8 and
  // brings Second, and -48 then brings First back.
  for (const Case& expected : {Case{20, "First"}, Case{45, "First"}, Case{-45, "First"}, Case{48, "Second"},
                               Case{-48, "First"}, Case{-20, "First"}}) {
    SCOPED_TRACE(expected.drag);
    const runtime::Vec2 start{300, 1017};
    game->drag(start, start + runtime::Vec2{expected.drag, 0});
    game->wait(kSlideFrames);
    EXPECT_EQ(front(), expected.front);
  }
  EXPECT_FALSE(game->has_text("Fine"));
}

}  // namespace
}  // namespace app
