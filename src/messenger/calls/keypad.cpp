/*
 * Lays out the grid shared by the call screens and runs the telephone keys with their tones. The
 * owner calls step() before take_input(), because step() lets go of the held key once the pointer
 * is up, and no other press is accepted until then. pressed_button_ names the one held key, whose
 * look and tone step() leaves alone.
 */
#include "messenger/calls/keypad.h"

#include "core/display.h"
#include "runtime/input.h"
#include "shell/menu.h"

namespace messenger {
using namespace runtime;

namespace {

constexpr double kDistanceBetweenButtons = 150;
constexpr double kGapAboveTabBar = 20;
constexpr int kColumns = 3;
constexpr int kShortestToneFrames = 9;

}  // namespace

Vec2 call_grid_centre(Column column, int row) {
  const double bottom = core::view_h() - shell::menu_bottom_height() - kGapAboveTabBar;
  const Vec2 handset{core::view_w() / 2, bottom - kDistanceBetweenButtons / 2};
  // Offsets in cells from the middle of the handset row: the left column in row 1 gives (-1, -3),
  // so 150 to the left and 450 above.
  const Vec2 steps{static_cast<int>(column) - static_cast<int>(Column::middle), row - kHandsetRow};
  return handset + steps * kDistanceBetweenButtons;
}

Vec2 dial_key_centre(std::size_t index) {
  return call_grid_centre(static_cast<Column>(index % kColumns), static_cast<int>(index / kColumns));
}

bool is_pointer_within(Vec2 centre, double radius) { return distance(pointer().position, centre) <= radius; }

void Keypad::step() {
  for (std::size_t index = 0; index < keys_.size(); ++index) {
    KeyState& key = keys_[index];
    if (audio_is_playing(key.tone)) ++key.tone_frames;
    if (pressed_button_ == index) continue;
    key.progress.relax();
    // A key released early sounds on until its tone has had nine frames; one held longer falls
    // silent on the step after the release is seen.
    if (key.tone_frames >= kShortestToneFrames) {
      audio_stop(key.tone);
      key.tone_frames = 0;
    }
  }
  if (!pointer().is_held) pressed_button_.reset();
}

std::optional<char> Keypad::take_input() {
  std::optional<char> typed;
  for (std::size_t index = 0; index < keys_.size(); ++index) {
    if (!is_pointer_within(dial_key_centre(index), kCallKeyRadius)) continue;
    KeyState& key = keys_[index];
    if (pointer().is_pressed && !pressed_button_) {
      pressed_button_ = index;
      // A quick second tap would otherwise overlap its own earlier tone and lose the voice needed
      // to stop it.
      audio_stop(key.tone);
      key.tone = audio_play(kDialKeys[index].tone, kCallSoundPriority);
      key.tone_frames = 0;
      typed = kDialKeys[index].label;
    }
    if (pressed_button_ == index) key.progress.press();
  }
  return typed;
}

void Keypad::silence() {
  for (const KeyState& key : keys_) audio_stop(key.tone);
}

}  // namespace messenger
