#pragma once

#include <string>

namespace platform {

// The asynchronous events of the ad network. A video that runs to its end is both finished and closed.
enum class VideoAdEvent { initialized, loaded, shown, show_failed, clicked, finished, closed };

// What the ad network is told on iOS; on Android it has its own configuration.
struct AdSetup {
  std::string application_key;
  std::string partner_network;
  bool is_testing = false;
  bool is_logging = false;
  bool is_personalized = false;
};

// Advertising videos that the player chooses to watch.
class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;

  virtual void initialize() = 0;
  virtual void initialize(const AdSetup& setup) = 0;
  virtual bool is_loaded() const = 0;
  virtual void show() = 0;
};

RewardedVideo& rewarded_video();

}  // namespace platform
