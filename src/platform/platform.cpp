/*
 * Builds the platform from its options and a machine, and lets game code reach it through free
 * functions. Construction finds the data folders, merges the configuration and then connects the
 * API, each step using the one before. start stores a pointer to the platform in the state of each
 * new world, and every accessor goes through that pointer by way of current().
 */
#include "platform/platform.h"

#include <fmt/core.h>

#include <filesystem>
#include <random>

#include "platform/build_info.h"
#include "platform/curl_api.h"
#include "platform/local_api.h"
#include "runtime/diagnostics.h"

namespace platform {
namespace {

// Kept in the state of a world. The pointer is null until the boot given to the engine has filled
// it.
struct Attachment {
  Platform* platform = nullptr;
};

runtime::DataFolders data_folders_for(const Options& options) {
  std::vector<std::string> roots = {std::string(shipped_data_folder())};
  // The chosen folder goes in front of the shipped one, because it is looked in first.
  if (!options.data_dir.empty()) roots.insert(roots.begin(), options.data_dir);
  for (const std::string& root : roots) {
    if (std::error_code error; !std::filesystem::is_directory(root, error))
      throw runtime::Error(root + ": no such data folder");
  }
  return runtime::DataFolders(roots);
}

void merge_config(Config& config, const std::string& text, const std::string& path, runtime::Console& console) {
  for (const std::string& key : config.merge(text, path)) {
    console.report(fmt::format("{}: \"{}\" is not a setting of the game; it is left out", path, key));
  }
}

// Each file overrides the keys it has: the shipped one, the data folder's, then the one named on the command line.
Config load_config(const Options& options, const runtime::DataFolders& data, runtime::Console& console) {
  // The roots run from the first looked in to the last, so they are walked backwards: the shipped
  // settings are merged first and those of the data folder then replace them. A root without a
  // config.json is passed over.
  Config config;
  // NOLINTNEXTLINE(modernize-loop-convert): clang-tidy 14 cannot parse the standard library's reversed views.
  for (auto root = data.roots().rbegin(); root != data.roots().rend(); ++root) {
    const std::string path = *root + "/config.json";
    if (const auto text = runtime::read_file(path)) merge_config(config, *text, path, console);
  }
  if (options.config_file.empty()) return config;
  const auto text = runtime::read_file(options.config_file);
  // Unlike a config.json in a data folder, this file was asked for by name, so its absence is an
  // error.
  if (!text) throw runtime::Error(options.config_file + ": the configuration cannot be read");
  merge_config(config, *text, options.config_file, console);
  return config;
}

}  // namespace

std::unique_ptr<Api> make_api(const Config& config, const runtime::Clock& server_clock, Files& files,
                              runtime::EventQueue& events) {
  if (config.api_host.empty()) return std::make_unique<LocalApi>(server_clock, files, events);
  return make_curl_api(config.api_host, events);
}

// Members are initialised in the order of their declaration in the class, which the steps here
// depend on: the engine reads options, the configuration needs the engine's data and console, and
// the API needs the configuration, the files and the event queue. The machine is held by reference
// and has to outlive the platform.
Platform::Platform(Options run_options, Machine& host)
    : options(std::move(run_options)),
      machine(host),
      engine(host.clock(), host.console(), host.speaker(), data_folders_for(options),
             options.seed ? *options.seed : std::random_device{}()),
      config(load_config(options, engine.data, engine.console)),
      files(options.save_dir, host.disk()),
      dialogs(engine.events, engine.clipboard),
      api(host.connect(config, files, engine.events)) {
  engine.add_overlay(rewarded_video);
  engine.add_overlay(dialogs);
}

void Platform::start(runtime::Engine::Boot boot) {
  // The boot runs again for each world after a restart, so it is kept in the closure. The pointer
  // is set before it runs, since a boot may already call files() or api(). The closure holds this,
  // so the platform must stay where it is.
  engine.start([this, boot = std::move(boot)] {
    runtime::state<Attachment>().platform = this;
    if (boot) boot();
  });
}

void Platform::run_frame() {
  // The services are polled before the engine's frame, so whatever they post is in the queue when
  // the frame begins.
  api->poll();
  store.poll();
  rewarded_video.poll();
  engine.run_frame();
}

// Valid only in a world whose boot has begun; before that the pointer is null.
Platform& current() { return *runtime::state<Attachment>().platform; }

const Options& options() { return current().options; }
const Device& device() { return options().device; }
const Config& config() { return current().config; }
Files& files() { return current().files; }
Api& api() { return *current().api; }
Dialogs& dialogs() { return current().dialogs; }
Store& store() { return current().store; }
RewardedVideo& rewarded_video() { return current().rewarded_video; }
Pushes& pushes() { return current().pushes; }
Cloud& cloud() { return current().cloud; }
Network& network() { return current().machine.network(); }
Vibrator& vibrator() { return current().machine.vibrator(); }
Opener& opener() { return current().machine.opener(); }

}  // namespace platform
