#pragma once

#include <memory>

#include "platform/config.h"
#include "platform/machine.h"
#include "platform/options.h"
#include "platform/simulated/simulated_cloud.h"
#include "platform/simulated/simulated_pushes.h"
#include "platform/simulated/simulated_store.h"
#include "platform/simulated/simulated_video.h"
#include "platform/window_dialogs.h"
#include "runtime/engine.h"

namespace platform {

// An engine with every device service, on some machine. Game code reaches the services through their own
// accessors, such as files() and api().
class Platform {
 public:
  // Throws an Error for a bad option or configuration.
  Platform(Options run_options, Machine& host);

  // The boot fills the first world, and each one after a restart.
  void start(runtime::Engine::Boot boot);
  void run_frame();

  const Options options;
  Machine& machine;
  runtime::Engine engine;
  const Config config;
  Files files;
  WindowDialogs dialogs;
  const std::unique_ptr<Api> api;
  const Phone phone{options.device, machine, files, engine.events};
  SimulatedStore store{phone};
  SimulatedVideo rewarded_video{phone};
  SimulatedPushes pushes{phone};
  SimulatedCloud cloud{phone};
};

// The platform of the current world.
Platform& current();

}  // namespace platform
