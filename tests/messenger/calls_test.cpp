/*
 * Drives the phone screen by taps and counted frames, both for calls the player dials and for
 * calls the story places. Helpers turn labels and handset columns into tap positions, and results
 * are read from the texts on the screen, the sounds playing, the state of the required call and
 * two linked story nodes. Ending a call and counting it are separate: the closing frames have to
 * pass before the required call or the story moves on.
 */
#include <algorithm>

#include "core/display.h"
#include "core/value_files.h"
#include "core/vibration.h"
#include "localisation/language.h"
#include "messenger/calls/dial_pad.h"
#include "messenger/calls/incoming_call.h"
#include "messenger/calls/outgoing_call.h"
#include "shell/menu.h"
#include "story/plot_keys.h"
#include "story/required_call.h"
#include "support/test_game.h"

namespace messenger {
namespace {
using namespace runtime;
using RequiredState = story::RequiredCall::State;

constexpr Sound kRingback{"snd_phone_ringback"};
constexpr Sound kRingtone{"snd_phone_ringtone"};
constexpr Sound kRecording{"snd_call_zav"};
constexpr Sound kPolice{"snd_call_police"};
// "Call ended", and the fade.
constexpr int kClosingFrames = 125;

class Calls : public support::TestGame {
 protected:
  Calls() {
    options.device.system = platform::System::android;
    relaunch([this] {
      core::adaptive_view_init();
      core::settings_apply_vibration(1);
      localisation::language_set_by_language_code("en");
      story::ports().save_track = [this](const std::string&, story::FullId track) { tracks.push_back(track.node); };
      create<o_menu_calls>(0);
    });
    game->wait();
  }

  void dial(std::string_view number) {
    for (const char label : number) {
      // The distance to the matching label is the key's index, so dial takes only labels that are
      // on the pad; another one would give the index past the last key.
      game->tap(dial_key_centre(std::ranges::find(kDialKeys, label, &DialKey::label) - kDialKeys.begin()));
    }
  }
  void tap_handset(Column column = Column::middle) { game->tap(call_grid_centre(column, kHandsetRow)); }
  void tap_delete() { game->tap({core::view_w() - 80, shell::menu_top_height() + 80}); }
  void ring(double delay_frames = 0) { calls_new_incoming_call({"Zavadski", kRecording, delay_frames, &call_node}); }
  void require_call() { story::required_call_set({.state = RequiredState::to_dial, .number = "410"}); }
  bool has_story_gone_on() const { return story::plot_key_get(next_node.key_name); }
  // Taking the outbox empties it, so each use counts just the lines sent since the one before.
  long vibrations() {
    return std::ranges::count_if(game->take_outbox(), [](const auto& line) { return line.find("1630") != line.npos; });
  }

  // This node shows that the story has moved on, by setting the key "after". The nodes are linked
  // and handed over by address, so the fixture owns them and they outlive the calls.
  story::PlotNode next_node{.id = 8, .type = story::NodeType::plot_key_setter, .key_name = "after", .is_true = true};
  story::PlotNode call_node{.id = 7, .type = story::NodeType::incoming_call, .next = {&next_node}};
  std::vector<int> tracks;
};

TEST_F(Calls, KeysTypeOnThePressAndSoundForAtLeastNineFrames) {
  const Sound tone = kDialKeys[4].tone;
  game->press(dial_key_centre(4));
  game->release();
  // The key is already up, yet the tone lasts through these 7 frames and ends on the next.
  game->wait(7);
  EXPECT_TRUE(audio_is_playing(tone));
  game->wait();
  EXPECT_FALSE(audio_is_playing(tone));

  game->press(dial_key_centre(4));
  EXPECT_TRUE(game->has_text("55"));
  // Sliding onto the next key types nothing, and the held key keeps its tone well past nine
  // frames.
  game->move(dial_key_centre(5));
  game->wait(30);
  EXPECT_TRUE(audio_is_playing(tone));
  EXPECT_FALSE(game->has_text("556"));
  find<o_menu_calls>()->destroy();
  EXPECT_FALSE(audio_is_playing(tone));
}

TEST_F(Calls, AnEmptyFieldCallsNobody) {
  dial("1");
  tap_delete();
  tap_delete();
  tap_handset();
  EXPECT_TRUE(game->has_text("Enter A Number"));
  EXPECT_FALSE(exists<CallOverlay>());
}

TEST_F(Calls, AnyNumberRingsUntilHungUpAndStaysInTheField) {
  require_call();
  dial("410#");
  tap_handset();
  // 1200 frames is beyond the 960 at which the required number answers; 410# is not 410, so it
  // goes on ringing.
  game->wait(1200);
  // The call screen covers the pad, so none of these taps may change the number underneath.
  tap_delete();
  game->tap(dial_key_centre(10));
  dial("77");
  EXPECT_TRUE(audio_is_playing(kDialKeys[6].tone));
  ASSERT_TRUE(game->tap_text("Hide"));
  EXPECT_TRUE(game->has_text("speaker"));
  EXPECT_TRUE(audio_is_playing(kRingback));

  tap_handset();
  EXPECT_TRUE(game->has_text("Call ended"));
  EXPECT_FALSE(audio_is_playing(kRingback));
  game->wait(kClosingFrames);
  EXPECT_FALSE(exists<CallOverlay>());
  EXPECT_EQ(game->find_text("410")->text, "410#");
  EXPECT_EQ(story::required_call().state, RequiredState::to_dial);
}

TEST_F(Calls, TheRequiredNumberAnswersAfterSixteenSecondsAndCountsOnceTheScreenHasGone) {
  require_call();
  calls_new_outcoming_call("410");
  // Sixteen seconds at 60 frames each are 960, so the recording is due on the very next frame.
  game->wait(959);
  EXPECT_FALSE(audio_is_playing(kPolice));
  game->wait();
  EXPECT_TRUE(audio_is_playing(kPolice));
  EXPECT_FALSE(audio_is_playing(kRingback));
  ASSERT_TRUE(game->wait_text("Call ended"));
  EXPECT_EQ(story::required_call().state, RequiredState::to_dial);
  game->wait(kClosingFrames);
  EXPECT_EQ(core::save_get_value<std::string>("need_to_call_number", ""), "done");
}

TEST_F(Calls, HangingUpTheRequiredCallCountsButQuittingDoesNot) {
  require_call();
  calls_new_outcoming_call("410");
  relaunch();
  story::required_call_init();
  ASSERT_EQ(story::required_call().state, RequiredState::to_dial);

  calls_new_outcoming_call("410");
  // Hung up at 930 and watched until 990, past the 960 where the answer was due: hanging up has to
  // cancel it.
  game->wait(930);
  tap_handset();
  game->wait(60);
  EXPECT_FALSE(audio_is_playing(kPolice));
  game->wait(kClosingFrames);
  EXPECT_EQ(story::required_call().state, RequiredState::done);
}

TEST_F(Calls, AStoryCallRingsAfterItsDelayAndVibratesUntilDeclined) {
  ring(30);
  // Nothing rings yet, so a tap where the decline button will appear must not decline the call in
  // advance.
  tap_handset(Column::left);
  EXPECT_FALSE(game->has_text("Zavadski"));
  game->wait(30);
  EXPECT_TRUE(audio_is_playing(kRingtone));
  game->wait(480);
  EXPECT_EQ(vibrations(), 3);

  tap_handset(Column::left);
  // The first tap has declined the call; this one, on accept, comes too late to start the
  // recording.
  tap_handset(Column::right);
  EXPECT_FALSE(audio_is_playing(kRingtone) || audio_is_playing(kRecording) || has_story_gone_on());
  game->wait(300);
  EXPECT_EQ(vibrations(), 0);
  EXPECT_FALSE(exists<CallOverlay>());
  EXPECT_TRUE(has_story_gone_on());
  EXPECT_EQ(tracks.front(), call_node.id);
}

TEST_F(Calls, AnAcceptedCallEndsWithItsRecordingAndMovesTheStoryOnce) {
  ring();
  game->wait(10);
  tap_handset(Column::right);
  EXPECT_TRUE(game->has_text("Zavadski") && game->has_text("mute"));
  EXPECT_FALSE(audio_is_playing(kRingtone));
  // sound_length is in seconds. Stopping 10 frames short shows that the call lasts as long as its
  // recording; the later wait covers those 10 and the fade.
  game->wait(static_cast<int>(sound_length(kRecording) * kFramesPerSecond) - 10);
  EXPECT_FALSE(game->has_text("Call ended") || has_story_gone_on());
  game->wait(10 + kClosingFrames);
  EXPECT_TRUE(has_story_gone_on());
  EXPECT_EQ(std::ranges::count(tracks, call_node.id), 1);
}

}  // namespace
}  // namespace messenger
