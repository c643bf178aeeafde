/*
 * Checks the parts of the game that depend on the device: the size of the view, the theme's
 * colours, vibration and sound. The display is a plain calculation and needs no game, while the
 * other tests run in one and count the lines in its outbox, which is emptied each time it is
 * taken.
 */
#include "core/display.h"
#include "core/palette.h"
#include "core/sounds.h"
#include "core/vibration.h"
#include "runtime/world.h"
#include "support/test_game.h"

namespace core {
namespace {

using platform::System;

TEST(Display, FitsAPortraitViewToEveryScreen) {
  const struct {
    platform::Device device;
    int view_w;
    int view_h;
    double scale_factor;
  } cases[] = {
      {{System::desktop, 1920, 1080}, 640, 1142, 1},      {{System::android, 1080, 1920}, 647, 1151, 1.0124},
      {{System::android, 1920, 1080}, 647, 1151, 1.0124}, {{System::ios, 1536, 2048}, 1093, 1458, 1.7093},
      {{System::ios, 1125, 2436}, 640, 1385, 1},          {{System::android, 1080, 2160}, 640, 1280, 1},
  };
  for (const auto& c : cases) {
    const Display display = measure_display(c.device);
    EXPECT_EQ(display.view_w, c.view_w);
    EXPECT_EQ(display.view_h, c.view_h);
    EXPECT_NEAR(display.scale_factor, c.scale_factor, 0.0001);
  }
}

TEST(Display, OnlyIosReportsItsInsets) {
  const Display notched = measure_display({System::ios, 1125, 2436});
  EXPECT_NEAR(notched.screen_shift_top, 75.1, 0.1);
  EXPECT_NEAR(notched.screen_shift_bottom, 58.0, 0.1);
  // The same screen size under Android gives no shift, so the system decides and not the shape.
  EXPECT_EQ(measure_display({System::android, 1125, 2436}).screen_shift_top, 0);
}

using Palette = support::TestGame;

TEST_F(Palette, ThemedColoursEaseFromDayToNight) {
  theme_step();
  EXPECT_EQ(color_chat_bg.current(), color_white);
  theme().is_night_mode = true;
  // One step after the switch takes each channel from FF to DD, so the colour moves gradually.
  theme_step();
  EXPECT_EQ(color_chat_bg.current(), runtime::color_hex(0xDDDDDD));
}

using Vibration = support::TestGame;

TEST_F(Vibration, DependsOnTheSystemAndTheSetting) {
  const struct {
    System system;
    int setting;
    std::size_t felt;
  } cases[] = {{System::ios, 1, 2}, {System::android, 1, 1}, {System::desktop, 1, 0}, {System::ios, 0, 0}};
  for (const auto& c : cases) {
    // The system is read at launch, so it is set before the relaunch.
    options.device.system = c.system;
    relaunch();
    settings_apply_vibration(c.setting);
    vibration_tap();
    vibration_long();
    EXPECT_EQ(game->take_outbox().size(), c.felt);
  }
}

// Advances the delayed sounds once a frame, so two of these objects ask for it twice a frame.
class o_sound_counter : public runtime::Object {
  void on_step() override { sound_delay_controller(); }
};

using Sounds = support::TestGame;

TEST_F(Sounds, EveryVariantExists) {
  for (int entry = 0; entry < kSfxCount; ++entry) {
    for (const runtime::Sound sound : sound_arr_variants(static_cast<Sfx>(entry))) {
      EXPECT_TRUE(runtime::sound_named(sound.name())) << sound.name();
    }
  }
}

TEST_F(Sounds, APlayingSoundIsRepeatedOnlyByForce) {
  sound_arr_play(Sfx::block_hit);
  sound_arr_play(Sfx::block_destroy);
  EXPECT_EQ(game->take_outbox().size(), 1U);
  sound_arr_play(Sfx::block_destroy, 0, true);
  // The outbox was emptied above, so this one line is the forced repeat.
  EXPECT_EQ(game->take_outbox().size(), 1U);
}

TEST_F(Sounds, ADelayedSoundKeepsItsVariantAndItsTimeHoweverManyCount) {
  runtime::create<o_sound_counter>(0);
  runtime::create<o_sound_counter>(0);
  const runtime::Sound asked_for = sound_arr_get_index(Sfx::reward_star);
  // 0.41 seconds are 24.6 frames at 60 a second: silent after 24, playing after 25. Two equal
  // requests give one sound, and the variant is the one current when they were made, not the one
  // chosen afterwards.
  sound_arr_play(Sfx::reward_star, 0.41);
  sound_arr_play(Sfx::reward_star, 0.41);
  sound_arr_choose_next_variant(Sfx::reward_star);
  ASSERT_NE(sound_arr_get_index(Sfx::reward_star), asked_for);

  game->wait(24);
  EXPECT_FALSE(runtime::audio_is_playing(asked_for));
  game->wait();
  EXPECT_TRUE(runtime::audio_is_playing(asked_for));
  EXPECT_EQ(game->take_outbox().size(), 1U);
}

}  // namespace
}  // namespace core
