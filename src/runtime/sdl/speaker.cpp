/*
 * Plays sounds through SDL_mixer, whose functions are looked up at run time. Opening the speaker
 * loads the library and then the device, and falls back to a plain AudioOutput if either fails.
 * Short sounds are decoded whole, kept by path and played on channels; a long one is streamed as
 * the mixer's music, of which there is one at a time. The speaker remembers which voice last took
 * each channel and the music, and that is how a later stop or change of gain finds its target.
 */
#include "runtime/sdl/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

#include "runtime/diagnostics.h"
#include "runtime/maths.h"
#include "runtime/ogg_file.h"
#include "runtime/shared_library.h"

namespace runtime {
namespace {

constexpr int kSampleRate = 44100;
// About 23 ms of sound at this rate. A smaller buffer would answer sooner but run dry more easily.
constexpr int kBufferSamples = 1024;
// Spare channels let sounds ring out after the mixer has counted them as ended.
constexpr int kChannels = 2 * Mixer::kVoices;
// A longer sound is streamed: decoding it whole would stall a frame and hold megabytes.
constexpr double kLongestChunkSeconds = 6;

// SDL_mixer counts volume in whole steps up to 128, so a gain of 0.5 becomes 64.
int volume_of(double gain) { return round_to_int(std::clamp(gain, 0.0, 1.0) * MIX_MAX_VOLUME); }

// A file that cannot be read, or has no such stream, gives an empty string instead of an error,
// and start reports it when the load fails.
std::string vorbis_of(const SoundInfo& sound) { return vorbis_stream(read_file(sound.path).value_or("")).value_or(""); }

// The stream reads the string in place and copies nothing, so the string must outlive it.
SDL_RWops* stream_over(const std::string& bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// SDL_mixer and the codecs it brings are loaded with the first sound, not at every start.
struct MixerLibrary {
  MixerLibrary() {
    library.look_up(open_audio, "Mix_OpenAudio");
    library.look_up(close_audio, "Mix_CloseAudio");
    library.look_up(allocate_channels, "Mix_AllocateChannels");
    library.look_up(load_wav, "Mix_LoadWAV_RW");
    library.look_up(free_chunk, "Mix_FreeChunk");
    library.look_up(load_music, "Mix_LoadMUS_RW");
    library.look_up(free_music, "Mix_FreeMusic");
    library.look_up(group_available, "Mix_GroupAvailable");
    library.look_up(play_channel, "Mix_PlayChannel");
    library.look_up(halt_channel, "Mix_HaltChannel");
    library.look_up(volume, "Mix_Volume");
    library.look_up(play_music, "Mix_PlayMusic");
    library.look_up(playing_music, "Mix_PlayingMusic");
    library.look_up(halt_music, "Mix_HaltMusic");
    library.look_up(volume_music, "Mix_VolumeMusic");
  }

  // Members are initialised before the constructor's body runs, so the library is open by the time
  // of the look-ups.
  SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
  // decltype takes the signature from the header without calling for the symbol at link time.
  decltype(&::Mix_OpenAudio) open_audio = nullptr;
  decltype(&::Mix_CloseAudio) close_audio = nullptr;
  decltype(&::Mix_AllocateChannels) allocate_channels = nullptr;
  decltype(&::Mix_LoadWAV_RW) load_wav = nullptr;
  decltype(&::Mix_FreeChunk) free_chunk = nullptr;
  decltype(&::Mix_LoadMUS_RW) load_music = nullptr;
  decltype(&::Mix_FreeMusic) free_music = nullptr;
  decltype(&::Mix_GroupAvailable) group_available = nullptr;
  decltype(&::Mix_PlayChannel) play_channel = nullptr;
  decltype(&::Mix_HaltChannel) halt_channel = nullptr;
  decltype(&::Mix_Volume) volume = nullptr;
  decltype(&::Mix_PlayMusic) play_music = nullptr;
  decltype(&::Mix_PlayingMusic) playing_music = nullptr;
  decltype(&::Mix_HaltMusic) halt_music = nullptr;
  decltype(&::Mix_VolumeMusic) volume_music = nullptr;
};

// Owns a sound or a piece of music of the library.
template <class T>
struct Freer {
  // Known only once the library is loaded, so it travels with the handle. unique_ptr does not call
  // it for a null handle, so an empty Owned may leave it null.
  void (*free)(T*) = nullptr;
  void operator()(T* handle) const { free(handle); }
};
template <class T>
using Owned = std::unique_ptr<T, Freer<T>>;

class Speaker : public AudioOutput {
 public:
  explicit Speaker(const MixerLibrary& mixer) : mix_(mixer) { mix_.allocate_channels(kChannels); }
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker() override {
    // Sounds and music are freed while the mixer is still open; the members' own destructors run
    // after this body, which would be too late.
    music_.reset();
    chunks_.clear();
    mix_.close_audio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void start(Voice voice, const SoundInfo& sound, Playback playback, double gain) override {
    const int repeats = playback == Playback::loop ? -1 : 0;
    // The mixer plays one piece of music at a time, so a long sound that starts during another is
    // decoded whole as a chunk.
    const bool can_stream = sound.seconds > kLongestChunkSeconds && mix_.playing_music() == 0;
    if (!(can_stream ? stream(voice, sound, repeats, gain) : play_chunk(voice, sound, repeats, gain))) {
      report_problem(sound.path + ": the sound does not decode");
    }
  }

  void stop(Voice voice) override {
    if (voice == music_voice_) mix_.halt_music();
    if (const auto channel = channel_of(voice)) mix_.halt_channel(*channel);
  }

  void set_gain(Voice voice, double gain) override {
    if (voice == music_voice_) mix_.volume_music(volume_of(gain));
    if (const auto channel = channel_of(voice)) mix_.volume(*channel, volume_of(gain));
  }

 private:
  bool stream(Voice voice, const SoundInfo& sound, int repeats, double gain) {
    // The old music reads from music_bytes_, so it must go before the bytes are replaced.
    music_.reset();
    music_bytes_ = vorbis_of(sound);
    // The 1 hands the stream over to the mixer, which closes it.
    music_ = Owned<Mix_Music>(mix_.load_music(stream_over(music_bytes_), 1), {mix_.free_music});
    music_voice_ = voice;
    set_gain(voice, gain);
    return music_ && mix_.play_music(music_.get(), repeats) == 0;
  }

  bool play_chunk(Voice voice, const SoundInfo& sound, int repeats, double gain) {
    auto [entry, is_new] = chunks_.try_emplace(sound.path);
    // The bytes are a temporary that lasts until the end of this statement; that is enough, as a
    // chunk is fully decoded within the call. A failed load stays in the map as null, so the file
    // is not read again at the next start.
    if (is_new) entry->second = Owned<Mix_Chunk>(mix_.load_wav(stream_over(vorbis_of(sound)), 1), {mix_.free_chunk});
    // Minus one asks among all channels, and comes back when none is free. The sound is then
    // skipped, yet the result is still true, since it tells only whether the sound decodes.
    const int channel = mix_.group_available(-1);
    if (entry->second && channel >= 0) {
      channels_.at(channel) = voice;
      set_gain(voice, gain);
      mix_.play_channel(channel, entry->second.get(), repeats);
    }
    return entry->second != nullptr;
  }

  std::optional<int> channel_of(Voice voice) const {
    const auto* found = std::ranges::find(channels_, voice);
    return found == channels_.end() ? std::nullopt : std::optional(static_cast<int>(found - channels_.begin()));
  }

  const MixerLibrary mix_;
  std::map<std::string, Owned<Mix_Chunk>> chunks_;
  std::array<Voice, kChannels> channels_{};
  std::string music_bytes_;
  // Declared after the bytes it reads, so that it is destroyed before them.
  Owned<Mix_Music> music_;
  Voice music_voice_{};
};

}  // namespace

std::unique_ptr<AudioOutput> open_speaker() {
  try {
    // The speaker keeps its own copy, because this one ends with the block.
    const MixerLibrary mixer;
    if (mixer.open_audio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
      return std::make_unique<Speaker>(mixer);
    }
  } catch (const Error& error) {
    report_problem(error.what());
  }
  return std::make_unique<AudioOutput>();
}

}  // namespace runtime
