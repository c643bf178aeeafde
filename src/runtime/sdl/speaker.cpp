#include "runtime/sdl/speaker.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

#include "runtime/diagnostics.h"
#include "runtime/maths.h"
#include "runtime/ogg_file.h"
#include "runtime/sdl/handles.h"

namespace runtime {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
// Spare channels let sounds ring out after the mixer has counted them as ended.
constexpr int kChannels = 2 * Mixer::kVoices;
// A longer sound is streamed: decoding it whole would stall a frame and hold megabytes.
constexpr double kLongestChunkSeconds = 6;

int volume_of(double gain) { return round_to_int(std::clamp(gain, 0.0, 1.0) * MIX_MAX_VOLUME); }

std::string vorbis_of(const SoundInfo& sound) { return vorbis_stream(read_file(sound.path).value_or("")).value_or(""); }

SDL_RWops* stream_over(const std::string& bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

class Speaker : public AudioOutput {
 public:
  Speaker() { Mix_AllocateChannels(kChannels); }
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker() override {
    music_.reset();
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void start(Voice voice, const SoundInfo& sound, Playback playback, double gain) override {
    const int repeats = playback == Playback::loop ? -1 : 0;
    const bool can_stream = sound.seconds > kLongestChunkSeconds && Mix_PlayingMusic() == 0;
    if (!(can_stream ? stream(voice, sound, repeats, gain) : play_chunk(voice, sound, repeats, gain))) {
      report_problem(sound.path + ": the sound does not decode");
    }
  }

  void stop(Voice voice) override {
    if (voice == music_voice_) Mix_HaltMusic();
    if (const auto channel = channel_of(voice)) Mix_HaltChannel(*channel);
  }

  void set_gain(Voice voice, double gain) override {
    if (voice == music_voice_) Mix_VolumeMusic(volume_of(gain));
    if (const auto channel = channel_of(voice)) Mix_Volume(*channel, volume_of(gain));
  }

 private:
  bool stream(Voice voice, const SoundInfo& sound, int repeats, double gain) {
    music_.reset();
    music_bytes_ = vorbis_of(sound);
    music_.reset(Mix_LoadMUS_RW(stream_over(music_bytes_), 1));
    music_voice_ = voice;
    set_gain(voice, gain);
    return music_ && Mix_PlayMusic(music_.get(), repeats) == 0;
  }

  bool play_chunk(Voice voice, const SoundInfo& sound, int repeats, double gain) {
    auto [entry, is_new] = chunks_.try_emplace(sound.path);
    if (is_new) entry->second.reset(Mix_LoadWAV_RW(stream_over(vorbis_of(sound)), 1));
    const int channel = Mix_GroupAvailable(-1);
    if (entry->second && channel >= 0) {
      channels_.at(channel) = voice;
      set_gain(voice, gain);
      Mix_PlayChannel(channel, entry->second.get(), repeats);
    }
    return entry->second != nullptr;
  }

  std::optional<int> channel_of(Voice voice) const {
    const auto* found = std::ranges::find(channels_, voice);
    return found == channels_.end() ? std::nullopt : std::optional(static_cast<int>(found - channels_.begin()));
  }

  std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> chunks_;
  std::array<Voice, kChannels> channels_{};
  std::string music_bytes_;
  Handle<Mix_Music, Mix_FreeMusic> music_;
  Voice music_voice_{};
};

}  // namespace

std::unique_ptr<AudioOutput> open_speaker() {
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) return std::make_unique<Speaker>();
  return std::make_unique<AudioOutput>();
}

}  // namespace runtime
