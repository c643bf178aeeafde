/*
 * Taps buttons, fields, toggles and pop-ups at fixed points and checks what their owners see. A
 * button reports a click by a flag that its owner polls in its step, so the owner here counts
 * there. A plain screen beneath counts the releases that the button lets through.
 */
#include "shell/widgets.h"

#include "core/display.h"
#include "phone.h"
#include "shell/banners.h"
#include "shell/pop_up.h"
#include "shell/slide.h"
#include "shell/strips.h"

namespace shell {
namespace {
using namespace runtime;

// Polls a button as its owner would.
class Owner : public PlainScreen {
 public:
  Ref<o_button> button;
  int clicks = 0;

 private:
  void on_create() override { button = ui_button_create({100, 100}, "Push"); }
  // The flag is down again by the time of drawing, so an owner that polled it here would miss the
  // click.
  void on_draw() override { EXPECT_FALSE(button->is_clicked); }
  void on_step() override { clicks += button->is_clicked ? 1 : 0; }
};

// No menu, story or clock: the kit as the level editor runs it.
class Widgets : public support::TestGame {
 protected:
  Widgets() { core::adaptive_view_init(); }
};

TEST_F(Widgets, AButtonFiresOnceAndHidesItsReleaseButNotWhileInvisible) {
  const auto& screen = create<PlainScreen>(0);
  const auto& owner = create<Owner>(0);
  game->tap({110, 110});
  EXPECT_EQ(screen.releases, 0);
  // An invisible button neither clicks nor keeps the release from the screen, whose count goes
  // from 0 to 1.
  owner.button->visible = false;
  game->tap({110, 110});
  EXPECT_EQ(owner.clicks, 1);
  EXPECT_EQ(screen.releases, 1);
}

TEST_F(Widgets, ALongPressFiresEveryFortyFiveFrames) {
  const auto& owner = create<Owner>(0);
  owner.button->is_long_press = true;
  // 44 frames fall one short of the first click; 90 hold two periods of 45, giving 2. The first
  // round adds nothing, so the count needs no reset.
  for (const auto& [frames, clicks] : {std::pair(44, 0), std::pair(90, 2)}) {
    game->press({110, 110});
    game->wait(frames - 1);
    game->release();
    EXPECT_EQ(owner.clicks, clicks);
  }
}

TEST_F(Widgets, AFieldTakesOnlyItsOwnAnswerAndNoEmptyOne) {
  const auto& turns = ui_text_button_create({0, 0}, "Turns: ", "20");
  const auto& chance = ui_text_button_create({0, 100}, "Chance: ", "5", "%");
  // The empty answer comes second and must leave the 50 in place.
  for (const std::string answer : {"50", ""}) {
    game->tap({10, 110});
    ASSERT_TRUE(game->type(answer));
    game->wait(2);
  }
  EXPECT_EQ(turns.text, "20");
  EXPECT_EQ(chance.text, "50");
  EXPECT_TRUE(game->has_text("Chance: 50%"));
}

TEST_F(Widgets, AToggleFlipsOnEachTap) {
  const auto& toggle = ui_radio_button_create({0, 0}, "Gray", false);
  game->tap({40, 15});
  EXPECT_TRUE(toggle.is_true);
  game->tap({15, 15});
  EXPECT_FALSE(toggle.is_true);
}

TEST_F(Widgets, APopUpOverAButtonGetsTheTapWithNoMenuAbout) {
  const auto& owner = create<Owner>(0);
  ui_show_reward_string("no queue", RewardKind::other);
  ui_info_banner_show();
  // With no controller, the request must be ignored and its action never run.
  ui_universal_transition(owner.button, SlideDirection::back, [] { FAIL() << "there is no controller"; });
  ui_show_pop_up({.choices = {{"Done"}}});
  game->wait(40);
  // The button is moved under the pop-up's answer, so one tap lies over both and only the pop-up
  // may take it.
  owner.button->position = game->find_text("Done").value_or(DrawnText{}).box.position();
  game->tap(owner.button->box().centre());
  game->wait(40);
  EXPECT_EQ(owner.clicks, 0);
  EXPECT_FALSE(is_pop_up_showed());
}

}  // namespace
}  // namespace shell
