#pragma once

#include <string>
#include <string_view>

namespace platform {

struct Push {
  std::string channel;
  std::string title;
  std::string text;
  // Comes back in PushOpened.
  std::string data;
};

// The notifications that the device shows while the game is away. A channel may hold several at once.
class Pushes {
 public:
  virtual ~Pushes() = default;

  // Only iOS asks the player.
  virtual void request_permission() = 0;
  virtual void schedule(const Push& push, double delay_seconds) = 0;
  virtual void cancel(std::string_view channel) = 0;
};

Pushes& pushes();

}  // namespace platform
