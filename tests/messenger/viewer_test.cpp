/*
 * Opens photos and clips from a chat bubble in the viewer and drives it with one or two fingers.
 * Position and zoom are read from picture_box, while two counters tell when closing begins and
 * when the picture has landed. Opening and closing each fit into 30 frames, and the tests act both
 * during and after that time.
 */
#include "core/display.h"
#include "messenger/viewer/photo_viewer.h"
#include "runtime/maths.h"
#include "runtime/video.h"
#include "runtime/view.h"
#include "runtime/world.h"
#include "support/test_game.h"

namespace messenger {
namespace {
using namespace runtime;

constexpr Rect kBubble{100, 300, 286, 214};
constexpr Vec2 kMiddle{320, 570};
constexpr int kAnimationFrames = 30;

class Viewer : public support::TestGame {
 protected:
  Viewer() {
    core::adaptive_view_init();
    viewer = create<o_ui_photo_controller>(o_ui_photo_controller::kDepth);
    game->wait();
  }

  void show(std::string name, bool is_video = false) {
    ui_show_photo({.name = std::move(name),
                   .is_video = is_video,
                   .box = kBubble,
                   .on_closing = [this] { ++closings; },
                   .on_closed = [this] { ++closes; }});
  }
  void open_photo() {
    show("photo_bar");
    game->wait(kAnimationFrames);
  }
  // The fingers stay down, on either side of the middle.
  void pinch(double from_distance, double to_distance) {
    // The loop includes both ends, so the fingers finish exactly to_distance apart.
    constexpr int kSteps = 20;
    game->press(kMiddle - Vec2{from_distance / 2, 0});
    for (int step = 0; step <= kSteps; ++step) {
      const Vec2 half{lerp(from_distance, to_distance, 1.0 * step / kSteps) / 2, 0};
      game->second_finger(kMiddle + half);
      game->move(kMiddle - half);
    }
  }
  void lift_fingers() {
    game->second_finger({});
    game->release();
  }
  // 1 means that the picture is as wide as the view.
  double zoom() const { return viewer->picture_box().w / view_size().x; }

  Ref<o_ui_photo_controller> viewer;
  int closings = 0;
  int closes = 0;
};

TEST_F(Viewer, ATapClosesAPhotoOnlyOnceItIsOpenAndItLandsInItsBubble) {
  show("photo_bar");
  EXPECT_TRUE(is_ui_photo_showed());
  game->tap(kMiddle);
  game->wait(kAnimationFrames);
  EXPECT_EQ(closings, 0);
  EXPECT_DOUBLE_EQ(zoom(), 1);

  // The second tap falls into the closing animation and must not count as another closing.
  game->tap(kMiddle);
  game->tap(kMiddle);
  EXPECT_EQ(closes, 0);
  game->wait(kAnimationFrames);
  EXPECT_EQ(std::pair(closings, closes), std::pair(1, 1));
  EXPECT_FALSE(is_ui_photo_showed());
  EXPECT_EQ(viewer->picture_box(), kBubble);
}

TEST_F(Viewer, APinchZoomsAboutTheFingersWithinLimits) {
  open_photo();
  // The fingers move twelve times as far apart, but the zoom stops at 5 while they are down and
  // settles at 2.5 once they lift.
  pinch(50, 600);
  EXPECT_DOUBLE_EQ(zoom(), 5);
  EXPECT_LT(distance(viewer->picture_box().centre(), kMiddle), 30);
  lift_fingers();
  game->wait(90);
  EXPECT_NEAR(zoom(), 2.5, 0.001);

  // While zoomed in, neither a tap nor a 200-pixel pull closes the photo.
  game->tap(kMiddle);
  game->drag(kMiddle, kMiddle + Vec2{0, 200});
  game->wait();
  EXPECT_EQ(closings, 0);

  // 2.5 / 12 would be about 0.21, so the zoom is held at 0.5; letting go there closes the photo.
  pinch(600, 50);
  EXPECT_DOUBLE_EQ(zoom(), 0.5);
  lift_fingers();
  EXPECT_EQ(closings, 1);
  EXPECT_NEAR(zoom(), 0.5, 0.01);
}

TEST_F(Viewer, APullDownShrinksAndClosesWhileOtherDragsSpringBack) {
  open_photo();
  const Rect rest = viewer->picture_box();
  // Dragging 600 pixels upwards moves the photo by only 100 to 200, and it springs back
  // afterwards.
  game->drag({600, 900}, {50, 300}, 60);
  EXPECT_LT(viewer->picture_box().y, rest.y - 100);
  EXPECT_GT(viewer->picture_box().y, rest.y - 200);
  game->wait(150);
  EXPECT_LT(distance(viewer->picture_box().position(), rest.position()), 0.01);
  EXPECT_EQ(closings, 0);

  game->press(kMiddle);
  game->move(kMiddle + Vec2{0, 300});
  EXPECT_NEAR(viewer->picture_box().y, rest.y + 300, 0.01);
  EXPECT_NEAR(zoom(), 0.9, 0.001);
  game->release();
  EXPECT_EQ(closings, 1);
}

TEST_F(Viewer, AReleasedDragGlidesAndComesToRest) {
  open_photo();
  pinch(100, 400);
  lift_fingers();
  game->wait(90);
  game->press(kMiddle);
  game->move(kMiddle + Vec2{20, 0});
  const double released_at = viewer->picture_box().x;
  game->release();
  // The glide adds 8 + 7.2 + 6.48 and so on, which sums to 8 / (1 - 0.9) = 80; after 600 frames
  // the rest is far below the tolerance.
  game->wait(600);
  // 8 pixels, less a tenth in each step.
  EXPECT_NEAR(viewer->picture_box().x - released_at, 80, 0.01);
}

TEST_F(Viewer, AVideoPlaysOnlyWhileItsViewerIsOpen) {
  show("Video_Snow", true);
  game->wait(10);
  EXPECT_FALSE(video_is_playing());
  // A clip, unlike a photo, takes the closing tap while it is still opening, and then must not
  // start at the moment the opening would have ended.
  game->tap(kMiddle);
  game->wait(kAnimationFrames);
  EXPECT_FALSE(video_is_playing() || is_ui_photo_showed());

  // Destroying the viewer has to come second, since nothing can be shown after it.
  for (const bool is_chat_left : {false, true}) {
    show("Video_Snow", true);
    game->wait(kAnimationFrames);
    EXPECT_TRUE(video_is_playing());
    is_chat_left ? viewer.destroy() : game->tap(kMiddle);
    EXPECT_FALSE(video_is_playing());
    game->wait(kAnimationFrames);
  }
}

TEST_F(Viewer, AClipOutsideTheTableIsNotPlayed) {
  show("quendrel_intro_lite_short", true);
  game->wait(kAnimationFrames);
  EXPECT_TRUE(is_ui_photo_showed());
  EXPECT_FALSE(video_is_playing());
}

}  // namespace
}  // namespace messenger
