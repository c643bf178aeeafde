#pragma once

#include <memory>
#include <string>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/outbox.h"
#include "runtime/clock.h"
#include "runtime/console.h"
#include "runtime/events.h"
#include "runtime/mixer.h"

namespace platform {

struct Config;

// What differs between a real computer and the test driver's make-believe one.
class Machine {
 public:
  virtual ~Machine() = default;

  virtual const runtime::Clock& clock() = 0;
  virtual runtime::Console& console() = 0;
  virtual runtime::AudioOutput& speaker() = 0;
  virtual Disk& disk() = 0;
  virtual Network& network() = 0;
  virtual Vibrator& vibrator() = 0;
  virtual Opener& opener() = 0;
  virtual const Outbox& outbox() = 0;
  // Called once, before the first world.
  virtual std::unique_ptr<Api> connect(const Config& config, Files& files, runtime::EventQueue& events) = 0;
};

// Real HTTPS when a host is configured, else the local stand-in, which tells the time by `server_clock`.
std::unique_ptr<Api> make_api(const Config& config, const runtime::Clock& server_clock, Files& files,
                              runtime::EventQueue& events);

}  // namespace platform
