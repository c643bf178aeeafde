/*
 * Exercises pop-up windows through real taps, drags, keys and wheel turns, and checks their
 * states, their turns and where their texts are drawn. A window waits, appears, is shown and
 * closes; it takes a choice only while shown, and its reference turns false when it is gone. The
 * fixture counts the answers of yes, so that a choice run twice or by mistake shows up in the
 * number. Layout is measured from the boxes of drawn texts, not from the layout code's own
 * figures.
 */
#include "shell/pop_up.h"

#include <fmt/format.h>

#include "core/display.h"
#include "phone.h"
#include "runtime/view.h"
#include "shell/booster_badge.h"
#include "shell/painters.h"
#include "shell/pop_up_layout.h"
#include "shell/slide.h"

namespace shell {
namespace {
using namespace runtime;
using State = o_ui_pop_up_window::State;

class PopUps : public Phone {
 protected:
  PopUpRef ask() {
    return ui_show_pop_up({.header = "Question", .choices = no_yes_choices([this] { ++yeses; })});
  }
  // A text that is not drawn gives the default box instead of a failure, so a misspelt text shows
  // up as odd distances.
  Rect box_of(const std::string& text) { return game->find_text(text).value_or(DrawnText{}).box; }

  int yeses = 0;
};

TEST_F(PopUps, AChoiceRunsOnceAndItsReleaseReachesNoScreen) {
  const PopUpRef window = ask();
  // Fifteen frames are too few for the window to finish appearing, so the tap below must be
  // ignored.
  game->wait(15);
  game->tap_text("Yes");
  EXPECT_EQ(yeses, 0) << "taken while still appearing";

  settle();
  // Earlier taps may have been counted by the screen, so the count starts afresh for the release
  // that matters.
  find<PlainScreen>()->releases = 0;
  game->tap_text("Yes");
  EXPECT_EQ(find<PlainScreen>()->releases, 0);
  // The window is already closing but still on screen, so this second tap checks that the choice
  // is not run again.
  game->tap_text("Yes");
  EXPECT_TRUE(is_pop_up_showed());
  // With the window itself excepted nothing else is up, which tells this window apart from others
  // that might be open.
  EXPECT_FALSE(is_pop_up_showed(window.get()));
  settle();
  EXPECT_EQ(yeses, 1);
  EXPECT_FALSE(is_pop_up_showed());
}

TEST_F(PopUps, WhatCountsIsTheButtonUnderTheFingerWhenItLifts) {
  ask();
  settle();
  const Vec2 yes = box_of("Yes").centre();
  // Pressing on the button and lifting elsewhere answers nothing, while pressing elsewhere and
  // lifting on the button does.
  game->drag(yes, {320, 200});
  EXPECT_EQ(yeses, 0);
  game->drag({320, 200}, yes);
  EXPECT_EQ(yeses, 1);
}

TEST_F(PopUps, WindowsTakeTurnsInTheOrderOfCreationAfterTheirDelays) {
  // This window is created first, but its delay of two seconds keeps it from blocking the ones
  // made after it.
  const PopUpRef late = ui_show_pop_up({.header = "Late", .delay = 2});
  const PopUpRef first = ask();
  const PopUpRef second = ask();
  settle();
  EXPECT_EQ(first->state(), State::shown);
  EXPECT_EQ(second->state(), State::waiting);

  first->close();
  // Closed while it still waits for its turn, and twice over, the second window must go without
  // ever being shown.
  second->close();
  second->close();
  // Two seconds are 120 frames. The 40 of the settling and these 79 make 119, so the late window
  // still waits, and the very next frame starts it.
  game->wait(119 - kSettleFrames);
  EXPECT_FALSE(first || second);
  EXPECT_EQ(late->state(), State::waiting);
  game->wait(1);
  EXPECT_EQ(late->state(), State::appearing);
  // The first window is gone by now, so this closes through an empty reference.
  ui_close_pop_up(first);
}

TEST_F(PopUps, TheBackKeyClosesWindowsUnansweredButSparesRewards) {
  const PopUpRef question = ask();
  const PopUpRef reward = ui_show_pop_up({.header = "Reward", .choices = ok_choice(), .ignores_back_key = true});
  const PopUpRef loading = ui_pop_up_loading();
  settle();
  game->key(Key::backspace);
  // The wait covers two moves, one window going and the next one coming, after which the reward
  // has its turn.
  game->wait(2 * kSettleFrames);
  EXPECT_FALSE(question || loading);
  EXPECT_EQ(reward->state(), State::shown);
  EXPECT_EQ(yeses, 0);
  EXPECT_EQ(count<o_ui_pop_up_window>(), 1);
}

TEST_F(PopUps, TheWindowRunningAChoiceCanBeExcepted) {
  bool is_other_modal_up = true;
  // The flag starts as true, so the test also fails if the choice never runs. While it runs, its
  // own window still counts as up unless it is excepted.
  ui_show_pop_up({.choices = ok_choice([&] { is_other_modal_up = is_pop_up_showed(pop_up_running_choice()); })});
  choose("OK");
  EXPECT_FALSE(is_other_modal_up);
  EXPECT_EQ(pop_up_running_choice(), nullptr);
}

TEST_F(PopUps, RowsStackBySpacingAndImagesSpreadAcross) {
  // An image with an empty sprite is left out together with its label, which the last check of
  // this test confirms.
  const PopUpImage missing{.sprite = Sprite(), .label = "missing"};
  ui_show_pop_up({.header = "Header",
                  .body = PopUpRows{pop_up_row(PopUpText{"one"}), PopUpSpace{}, pop_up_row(missing),
                                    pop_up_row(PopUpText{"two"}, PopUpText{.text = "three", .is_tight = true}),
                                    pop_up_row(PopUpImage{.sprite = kStarIcon, .label = "star"},
                                               PopUpImage{.sprite = kCoinIcon, .label = "coin"}),
                                    pop_up_row(booster_painter(core::BoosterType::shot, 0))}});
  settle();
  EXPECT_NEAR(box_of("one").y - box_of("Header").bottom(), 25, 1);
  EXPECT_NEAR(box_of("two").y - box_of("one").bottom(), 40, 1);
  EXPECT_NEAR(box_of("three").y, box_of("two").bottom(), 1);
  // What is found is the label's text, not the icon, so the distance includes more than the gap
  // between the rows.
  EXPECT_NEAR(box_of("star").y - box_of("three").bottom(), 20 + 86, 1);
  // Two images share the width of 512, so their centres lie 256 less 30 apart, which makes 226.
  EXPECT_NEAR(box_of("coin").centre().x - box_of("star").centre().x, 512.0 / 2 - 30, 1);
  EXPECT_GT(box_of("+").y, box_of("coin").bottom());
  EXPECT_FALSE(game->has_text("missing"));
}

// Far more lines than any screen holds.
PopUpRows numbered_lines(int count) {
  PopUpRows rows;
  for (int line = 1; line <= count; ++line) rows.push_back(pop_up_row(PopUpText{fmt::format("line {:02}", line)}));
  return rows;
}

TEST_F(PopUps, ABodyTallerThanTheScreenScrollsBetweenTheCaptionAndTheButtons) {
  using platform::System;
  const platform::Device desktop;
  const platform::Device notched_phone{.system = System::ios, .screen_width = 1125, .screen_height = 2436};
  const platform::Device tablet{.system = System::android, .screen_width = 1536, .screen_height = 2048};
  // The three devices differ in shape and in the strips they lose at the top and bottom, so the
  // usable height is worked out anew after each boot.
  for (const platform::Device& device : {desktop, notched_phone, tablet}) {
    options.device = device;
    boot();
    const double top = core::screen_shift_top();
    const double bottom = core::view_h() - core::screen_shift_bottom();
    ui_show_pop_up({.header = "Question", .body = numbered_lines(80), .choices = no_yes_choices([this] { ++yeses; })});
    settle();
    const Rect header = box_of("Question");
    const Rect yes = box_of("Yes");
    EXPECT_GT(header.y, top);
    EXPECT_LT(yes.bottom(), bottom);
    EXPECT_TRUE(game->has_text("line 01"));
    EXPECT_FALSE(game->has_text("line 80"));

    // The finger moves up inside the body, from just above the buttons to just below the caption,
    // and the lines follow while the caption stays in place.
    game->drag({yes.x, yes.y - 50}, {yes.x, header.bottom() + 50}, 20);
    EXPECT_FALSE(game->has_text("line 01"));
    EXPECT_EQ(box_of("Question"), header);
    // Down again, and off the body onto a button, which a scroll does not take.
    game->drag({yes.x, header.bottom() + 50}, yes.centre(), 20);
    EXPECT_EQ(yeses, 0);

    // Far more than the body's length, so the scroll has to stop at its end, with the last line
    // above the buttons. The turn back does the same at the top.
    game->wheel(-1000);
    game->wait(1);
    EXPECT_TRUE(game->has_text("line 80"));
    EXPECT_LT(box_of("line 80").bottom(), yes.y);
    game->key(Key::up);
    EXPECT_FALSE(game->has_text("line 80"));
    game->wheel(1000);
    game->wait(1);
    EXPECT_GT(box_of("line 01").y, header.bottom());
    EXPECT_EQ(box_of("Yes"), yes);

    // After all the scrolling a plain tap on the button still has to answer.
    game->tap(yes.centre());
    settle();
    EXPECT_EQ(yeses, 1);
    // The fixture lives on through the loop, so the count is cleared for the next device.
    yeses = 0;
  }
}

TEST(PopUpButtons, StackedOnesStartWithTheFirstOnTop) {
  const PopUp content{.choices = {{"a"}, {"b"}, {"c"}}, .layout = ChoiceLayout::stacked};
  const Rect box{0, 0, 512, 400};
  // The three buttons fill the foot of the box from about 190 to 400: 189 is just above them, 191
  // is on the first and 399 on the last.
  EXPECT_EQ(pop_up_choice_at(content, box, {10, 189}), std::nullopt);
  EXPECT_EQ(pop_up_choice_at(content, box, {10, 191}), 0);
  EXPECT_EQ(pop_up_choice_at(content, box, {500, 399}), 2);
}

}  // namespace
}  // namespace shell
