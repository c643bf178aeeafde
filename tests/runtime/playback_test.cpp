/*
 * Checks how sounds and videos run and end in a game stepped frame by frame: muted sounds keep
 * their time, voices are given up by priority, and a video reports its end to listeners.
 */
#include <cmath>

#include "runtime/audio.h"
#include "runtime/data_folders.h"
#include "runtime/events.h"
#include "runtime/mixer.h"
#include "runtime/video.h"
#include "support/test_game.h"

namespace runtime {
namespace {

using PlaybackTest = support::TestGame;

constexpr Sound kRing{"snd_phone_ringtone"};

struct Audience : Object, Listener<VideoFinished> {
  void on_event(const VideoFinished& event) override { finished = event.name; }
  std::string finished;
};

TEST_F(PlaybackTest, AMutedSoundStillLastsItsLength) {
  audio_set_master_gain(0);
  const Voice once = audio_play(kRing, 1);
  const Voice looped = audio_play(kRing, 1, Playback::loop);
  // Stops less than one frame short of the end: a sound of 2.51 seconds is 150.6 frames, so this
  // waits 150. The two frames after that carry it past the end.
  game->wait(static_cast<int>(std::ceil(sound_length(kRing) * 60)) - 1);
  EXPECT_NEAR(audio_position(once), sound_length(kRing), 0.02);
  game->wait(2);
  EXPECT_FALSE(audio_is_playing(once));
  EXPECT_TRUE(audio_is_playing(looped));
  audio_stop(looped);
  EXPECT_FALSE(audio_is_playing(kRing));
}

TEST_F(PlaybackTest, TheLowestPriorityGivesWay) {
  const Voice weak = audio_play(kRing, 5);
  for (int i = 1; i < Mixer::kVoices; ++i) audio_play(kRing, 10);
  // Every voice is taken by now, so a sound weaker than all of them is refused, while the stronger
  // one below takes the voice of the weakest.
  EXPECT_FALSE(audio_is_playing(audio_play(kRing, 1)));
  EXPECT_TRUE(audio_is_playing(audio_play(kRing, 50)));
  EXPECT_FALSE(audio_is_playing(weak));
}

TEST_F(PlaybackTest, AVideoShowsAndReportsItsEndEvenWhenItCannotStart) {
  const Audience& audience = create<Audience>(0);
  write_data("videos/clip.ogv", read_file(support::project_path("tests/runtime/fixtures/red_then_blue.ogv")).value());
  video_play("clip");
  EXPECT_EQ(game->take_outbox().size(), 1) << "its sound starts with it";
  game->wait(10);
  EXPECT_GT(game->pixel({320, 571}).r, 200);
  game->wait(45);
  EXPECT_GT(game->pixel({320, 571}).b, 200);
  EXPECT_EQ(audience.finished, "");
  game->wait(6);
  EXPECT_EQ(audience.finished, "clip");

  // There is no such file, but the end is still reported, so a listener that waits for it is not
  // left waiting.
  video_play("lost");
  game->wait();
  EXPECT_EQ(audience.finished, "lost");
  EXPECT_TRUE(game->has_output("videos/lost.ogv"));
}

}  // namespace
}  // namespace runtime
