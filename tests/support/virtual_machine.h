#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"
#include "runtime/maths.h"

namespace support {

// Time that passes only as frames are run, or as it is made to jump.
class VirtualClock : public runtime::Clock {
 public:
  explicit VirtualClock(runtime::Datetime start) : start_(start) {}

  double seconds() const override { return static_cast<double>(frames) / runtime::kFramesPerSecond; }
  runtime::Datetime now() const override { return start_.plus_seconds(seconds() + jumped_seconds); }

  long frames = 0;
  double jumped_seconds = 0;

 private:
  runtime::Datetime start_;
};

// A machine that keeps a record of what the game asks of it.
class VirtualMachine : public platform::Machine,
                       private runtime::Console,
                       private runtime::AudioOutput,
                       private platform::Network,
                       private platform::Vibrator,
                       private platform::Opener {
 public:
  // Without a disk of the caller's, writes are real but do not wait for the drive.
  VirtualMachine(runtime::Datetime now, platform::Disk* disk, bool echoes_output);

  const runtime::Clock& clock() override { return device_clock; }
  runtime::Console& console() override { return *this; }
  runtime::AudioOutput& speaker() override { return *this; }
  platform::Disk& disk() override { return disk_; }
  platform::Network& network() override { return *this; }
  platform::Vibrator& vibrator() override { return *this; }
  platform::Opener& opener() override { return *this; }
  const platform::Outbox& outbox() override { return outbox_; }
  std::unique_ptr<platform::Api> connect(const platform::Config& config, platform::Files& files,
                                         runtime::EventQueue& events) override;

  VirtualClock device_clock;
  VirtualClock server_clock;
  bool is_network_on = true;
  bool is_server_on = true;
  // When set, it stands in for the server: the body of a whole answer with status 200 to a request for the path.
  std::function<std::string(std::string_view path)> server;
  std::vector<std::string> sent;
  std::string output;

 private:
  class HastyDisk : public platform::Disk {
    bool sync(int /*descriptor*/) override { return true; }
  };

  void write(std::string_view line) override;
  void start(runtime::Voice voice, const runtime::SoundInfo& sound, runtime::Playback playback, double gain) override;
  bool is_connected() const override { return is_network_on; }
  void vibrate(int milliseconds) override;
  void open(const std::string& url) override;

  HastyDisk hasty_disk_;
  platform::Disk& disk_;
  bool echoes_output_;
  platform::Outbox outbox_{[this](std::string line) { sent.push_back(std::move(line)); }};
};

}  // namespace support
