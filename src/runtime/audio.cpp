/*
 * Forwards the free sound functions to the engine's mixer, looking a Sound up as its SoundInfo
 * where needed and turning a failed lookup into a neutral value: nothing, 0, false or a default
 * Voice.
 */
#include "runtime/audio.h"

#include <algorithm>

#include "runtime/engine.h"

namespace runtime {
namespace {

// The same sound may have several voices; the first in the mixer's list is enough here. Null when
// there is none.
const Mixer::Playing* first_voice_of(Sound sound) {
  const auto& playing = engine().mixer.playing();
  const auto found =
      std::ranges::find_if(playing, [&](const auto& entry) { return entry.sound->name == sound.name(); });
  return found == playing.end() ? nullptr : &*found;
}

}  // namespace

std::optional<Sound> sound_named(std::string_view name) {
  const SoundInfo* info = engine().mixer.find(Sound(name));
  // The Sound is built from the mixer's own name, not from the argument: it holds only a view, and
  // the caller's text may be gone sooner.
  return info ? std::optional(Sound(info->name)) : std::nullopt;
}

double sound_length(Sound sound) {
  const SoundInfo* info = engine().mixer.require(sound);
  return info ? info->seconds : 0;
}

Voice audio_play(Sound sound, int priority, Playback playback) {
  const SoundInfo* info = engine().mixer.require(sound);
  return info ? engine().mixer.play(*info, priority, playback) : Voice{};
}

void audio_stop(Voice voice) { engine().mixer.stop(voice); }

bool audio_is_playing(Voice voice) { return engine().mixer.find(voice) != nullptr; }

bool audio_is_playing(Sound sound) { return first_voice_of(sound) != nullptr; }

double audio_position(Voice voice) {
  const auto* entry = engine().mixer.find(voice);
  return entry ? entry->position : 0;
}

void audio_fade(Voice voice, double gain, double seconds) { engine().mixer.fade(voice, gain, seconds); }

void audio_set_master_gain(double gain) { engine().mixer.set_master_gain(gain); }

}  // namespace runtime
