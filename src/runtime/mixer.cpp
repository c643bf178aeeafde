/*
 * Tracks which voices sound, how far each has got and how loud it is, and passes starts, stops and
 * gain changes on to the output. A playing entry points at its sound instead of copying it.
 * Positions and fades move only in advance, by the seconds it is given, and the output is sent an
 * entry's own gain times the master gain.
 */
#include "runtime/mixer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "runtime/maths.h"
#include "runtime/ogg_file.h"

namespace runtime {
namespace {
std::string file_of(Sound sound) { return fmt::format("sounds/{}.ogg", sound.name()); }
}  // namespace

const SoundInfo* Mixer::find(Sound sound) {
  if (const auto found = sounds_.find(sound.key()); found != sounds_.end()) return &found->second;
  const auto path = data_.locate(file_of(sound));
  const auto seconds = path ? vorbis_seconds(read_file(*path).value_or("")) : std::nullopt;
  if (!seconds || *seconds <= 0) return nullptr;
  // Only playable sounds are kept, so a missing one is looked for again at the next call. Playing
  // entries may hold this pointer because elements of an unordered_map stay in place when it
  // grows.
  return &(sounds_[sound.key()] = {std::string(sound.name()), *path, *seconds});
}

const SoundInfo* Mixer::require(Sound sound) {
  const SoundInfo* info = find(sound);
  if (!info && sound) console_.report_bad_asset(file_of(sound) + ": the sound is missing or is not Ogg Vorbis");
  return info;
}

Voice Mixer::play(const SoundInfo& sound, int priority, Playback playback) {
  if (playing_.size() >= kVoices) {
    const Playing& weakest = *std::ranges::min_element(playing_, {}, &Playing::priority);
    // A tie goes to the newcomer: with all 32 voices at priority 5, another 5 replaces the
    // earliest of them, while a 4 gets an empty voice.
    if (weakest.priority > priority) return {};
    stop(weakest.voice);
  }
  const Voice voice{++last_voice_};
  playing_.push_back({voice, &sound, priority, playback});
  output_.start(voice, sound, playback, master_gain_);
  return voice;
}

void Mixer::stop(Voice voice) {
  if (std::erase_if(playing_, [voice](const Playing& entry) { return entry.voice == voice; }) > 0) output_.stop(voice);
}

void Mixer::stop_all() {
  while (!playing_.empty()) stop(playing_.back().voice);
}

Mixer::Playing* Mixer::find(Voice voice) {
  const auto found = std::ranges::find(playing_, voice, &Playing::voice);
  return found == playing_.end() ? nullptr : &*found;
}

void Mixer::fade(Voice voice, double gain, double seconds) {
  if (Playing* entry = find(voice)) {
    entry->target_gain = gain;
    // A fade from 1 to 0 in 2 seconds runs at 0.5 per second. The lower bound avoids dividing by
    // zero when the change is immediate.
    entry->gain_per_second = std::abs(gain - entry->gain) / std::max(seconds, kTolerance);
    if (seconds <= 0) output_.set_gain(voice, (entry->gain = gain) * master_gain_);
  }
}

void Mixer::set_master_gain(double gain) {
  master_gain_ = gain;
  for (const Playing& entry : playing_) output_.set_gain(entry.voice, entry.gain * gain);
}

void Mixer::advance(double seconds) {
  for (Playing& entry : playing_) {
    entry.position += seconds;
    // Wrapping keeps a loop's position below the sound's length, so the removal below never takes
    // it: 5.5 seconds into a sound of 2 becomes 1.5.
    if (entry.playback == Playback::loop) entry.position = std::fmod(entry.position, entry.sound->seconds);
    if (entry.gain == entry.target_gain) continue;
    entry.gain = approach(entry.gain, entry.target_gain, entry.gain_per_second * seconds);
    output_.set_gain(entry.voice, entry.gain * master_gain_);
  }
  // The output lags a little behind the clock, so it is left to finish these by itself.
  std::erase_if(playing_, [](const Playing& entry) { return entry.position >= entry.sound->seconds; });
}

}  // namespace runtime
