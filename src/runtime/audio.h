#pragma once

#include <optional>
#include <string_view>

#include "runtime/asset_name.h"

// A sound plays for its length on the game's clock, even when muted or without an audio device.
namespace runtime {

// The file "sounds/<name>.ogg": `constexpr Sound kRing{"snd_phone_ringtone"};`
// An unknown sound is reported and ends at once.
using Sound = AssetName<struct SoundKind>;

// For a name that comes from data.
std::optional<Sound> sound_named(std::string_view name);
double sound_length(Sound sound);

// One playing of a sound. The default value is never playing.
enum class Voice : int {};

enum class Playback { once, loop };

// When the voices run out, the lowest priority gives way.
Voice audio_play(Sound sound, int priority, Playback playback = Playback::once);
void audio_stop(Voice voice);
bool audio_is_playing(Voice voice);
bool audio_is_playing(Sound sound);
// Seconds into the sound; 0 once it has ended.
double audio_position(Voice voice);
void audio_fade(Voice voice, double gain, double seconds);
void audio_set_master_gain(double gain);

}  // namespace runtime
