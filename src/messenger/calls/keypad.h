#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "messenger/calls/press_progress.h"
#include "runtime/audio.h"
#include "runtime/geometry.h"

// The telephone keys, and the grid on which every call screen places its buttons.
namespace messenger {

inline constexpr int kCallSoundPriority = 50;
inline constexpr double kCallKeyRadius = 60;

struct DialKey {
  runtime::Sound tone;
  char label = 0;
  std::string_view letters;
};

// Three to a row.
inline constexpr std::array<DialKey, 12> kDialKeys{{
    {runtime::Sound{"snd_phone_key_1"}, '1', ""},
    {runtime::Sound{"snd_phone_key_2"}, '2', "ABC"},
    {runtime::Sound{"snd_phone_key_3"}, '3', "DEF"},
    {runtime::Sound{"snd_phone_key_4"}, '4', "GHI"},
    {runtime::Sound{"snd_phone_key_5"}, '5', "JKL"},
    {runtime::Sound{"snd_phone_key_6"}, '6', "MNO"},
    {runtime::Sound{"snd_phone_key_7"}, '7', "PQRS"},
    {runtime::Sound{"snd_phone_key_8"}, '8', "TUV"},
    {runtime::Sound{"snd_phone_key_9"}, '9', "WXYZ"},
    {runtime::Sound{"snd_phone_key_star"}, '*', ""},
    {runtime::Sound{"snd_phone_key_0"}, '0', "+"},
    {runtime::Sound{"snd_phone_key_hash"}, '#', ""},
}};

enum class Column { left, middle, right };
inline constexpr int kLastKeyRow = 3;
// Under the keys: call, hang up, accept and decline.
inline constexpr int kHandsetRow = 4;

runtime::Vec2 call_grid_centre(Column column, int row);
runtime::Vec2 dial_key_centre(std::size_t index);
bool is_pointer_within(runtime::Vec2 centre, double radius);

// The twelve keys as they are held and as they sound. Their owner draws them.
class Keypad {
 public:
  // Every step, also while the keys take no input.
  void step();
  // The label of the key that has just gone down.
  std::optional<char> take_input();
  void silence();

  const PressProgress& progress(std::size_t index) const { return keys_[index].progress; }

 private:
  struct KeyState {
    PressProgress progress;
    runtime::Voice tone{};
    int tone_frames = 0;
  };

  std::array<KeyState, kDialKeys.size()> keys_;
  std::optional<std::size_t> pressed_button_;
};

}  // namespace messenger
