/*
 * Gathers the services of a Linux desktop into one machine object, which owns them and lends them
 * out by reference, so it has to outlive their users. Connecting also tells the network service
 * whether a server elsewhere is in play; before that, or without one, it reports being online. Two
 * free functions at the end read the environment for the save folder and the language.
 */
#include "platform/desktop.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <ctime>

#include "platform/config.h"
#include "runtime/diagnostics.h"
#include "runtime/sdl/speaker.h"

namespace platform {
namespace {

namespace chrono = std::chrono;

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

class SystemClock : public runtime::Clock {
 public:
  double seconds() const override {
    return chrono::duration<double>(chrono::steady_clock::now().time_since_epoch()).count();
  }

  runtime::Datetime now() const override {
    const double since_1970 = chrono::duration<double>(chrono::system_clock::now().time_since_epoch()).count();
    const auto whole_seconds = static_cast<std::time_t>(since_1970);
    std::tm local{};
    localtime_r(&whole_seconds, &local);
    // The zone's offset is added to the seconds since 1970, which makes the result local time and
    // keeps the fraction of a second: two hours ahead of UTC adds 7200.
    return runtime::Datetime::from_civil({1970, 1, 1}).plus_seconds(since_1970 + static_cast<double>(local.tm_gmtoff));
  }
};

class SystemNetwork : public Network {
 public:
  // Without a server to reach, the game counts as online.
  bool is_needed = false;

  bool is_connected() const override {
    ifaddrs* interfaces = nullptr;
    if (!is_needed || getifaddrs(&interfaces) != 0) return true;
    bool is_up = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
      // One interface that is running and is no loopback is enough. This does not tell whether the
      // server answers.
      is_up |= (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return is_up;
  }
};

class NoVibrator : public Vibrator {
 public:
  void vibrate(int /*milliseconds*/) override {}
};

class SystemOpener : public Opener {
 protected:
  // The address is one argument of its own, so no shell ever reads it.
  void open(const std::string& url) override {
    while (waitpid(-1, nullptr, WNOHANG) > 0) continue;  // Collects earlier openers.
    std::string program = "xdg-open";
    std::string argument = url;
    const std::array<char*, 3> arguments = {program.data(), argument.data(), nullptr};
    // Does not wait for the opener to end. Its process number is not kept, which is why the loop
    // above collects whichever child has finished.
    if (posix_spawnp(nullptr, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
      runtime::report_problem("xdg-open is not installed, so this cannot be opened: " + url);
    }
  }
};

// Tools never make a sound, and the game's start need not wait for the audio device.
class LazySpeaker : public runtime::AudioOutput {
 public:
  void start(runtime::Voice voice, const runtime::SoundInfo& sound, runtime::Playback playback, double gain) override {
    device().start(voice, sound, playback, gain);
  }
  void stop(runtime::Voice voice) override { device().stop(voice); }
  void set_gain(runtime::Voice voice, double gain) override { device().set_gain(voice, gain); }

 private:
  // The first call of any kind opens the device, a stop or a change of gain included, and later
  // ones reuse it.
  runtime::AudioOutput& device() { return *(device_ ? device_ : device_ = runtime::open_speaker()); }

  std::unique_ptr<runtime::AudioOutput> device_;
};

class Desktop : public Machine {
 public:
  const runtime::Clock& clock() override { return clock_; }
  runtime::Console& console() override { return console_; }
  runtime::AudioOutput& speaker() override { return speaker_; }
  Disk& disk() override { return disk_; }
  Network& network() override { return network_; }
  Vibrator& vibrator() override { return vibrator_; }
  Opener& opener() override { return opener_; }
  const Outbox& outbox() override { return outbox_; }

  std::unique_ptr<Api> connect(const Config& config, Files& files, runtime::EventQueue& events) override {
    // A server on this machine needs no network, so a host that contains the loopback address
    // leaves the check off, just as an empty one does.
    network_.is_needed = !config.api_host.empty() && config.api_host.find("127.0.0.1") == std::string::npos;
    return make_api(config, clock_, files, events);
  }

 private:
  SystemClock clock_;
  runtime::Console console_;
  LazySpeaker speaker_;
  Disk disk_;
  SystemNetwork network_;
  NoVibrator vibrator_;
  SystemOpener opener_;
  Outbox outbox_{nullptr};
};

}  // namespace

std::unique_ptr<Machine> make_desktop() { return std::make_unique<Desktop>(); }

std::string default_save_folder() {
  const std::string data_home = environment("XDG_DATA_HOME");
  // Only an absolute path is taken: "/data" gives "/data/quendrel", while "data" or an unset
  // variable falls back to the home folder.
  return (data_home.starts_with('/') ? data_home : environment("HOME") + "/.local/share") + "/quendrel";
}

std::string system_language() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string locale = environment(name);
    if (locale.empty()) continue;
    const std::string language = locale.substr(0, locale.find_first_of("_.@"));
    // The first variable that is not empty decides alone: "de_DE.UTF-8" gives "de", and "C" in
    // LC_ALL gives "en" even if LANG names German.
    return language.size() == 2 ? language : "en";
  }
  return "en";
}

}  // namespace platform
