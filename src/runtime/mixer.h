#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/audio.h"
#include "runtime/console.h"
#include "runtime/data_folders.h"

namespace runtime {

struct SoundInfo {
  std::string name;
  // Of an Ogg file with a Vorbis stream.
  std::string path;
  double seconds = 0;
};

// The loudspeaker. It only follows orders: what is playing is the mixer's knowledge. This one is silent.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  virtual void start(Voice /*voice*/, const SoundInfo& /*sound*/, Playback /*playback*/, double /*gain*/) {}
  virtual void stop(Voice /*voice*/) {}
  virtual void set_gain(Voice /*voice*/, double /*gain*/) {}
};

// Keeps the books of all voices on the game's clock.
class Mixer {
 public:
  static constexpr int kVoices = 32;

  struct Playing {
    Voice voice;
    const SoundInfo* sound;
    int priority;
    Playback playback;
    double position = 0;
    double gain = 1;
    double target_gain = 1;
    double gain_per_second = 0;
  };

  Mixer(const DataFolders& data, Console& console, AudioOutput& output)
      : data_(data), console_(console), output_(output) {}

  const SoundInfo* find(Sound sound);
  // Also reports a sound that has a name but cannot be played.
  const SoundInfo* require(Sound sound);

  Voice play(const SoundInfo& sound, int priority, Playback playback);
  void stop(Voice voice);
  void stop_all();
  void fade(Voice voice, double gain, double seconds);
  void set_master_gain(double gain);
  void advance(double seconds);

  const std::vector<Playing>& playing() const { return playing_; }
  Playing* find(Voice voice);

 private:
  const DataFolders& data_;
  Console& console_;
  AudioOutput& output_;
  std::unordered_map<std::uint64_t, SoundInfo> sounds_;
  std::vector<Playing> playing_;
  int last_voice_ = 0;
  double master_gain_ = 1;
};

}  // namespace runtime
