#pragma once

#include <string>

// The asynchronous events with which the device brings the game to the front.
namespace platform {

struct DeepLinkOpened {
  std::string url;
};

struct PushOpened {
  // What the notification was scheduled with.
  std::string data;
  // Empty unless the device reports a failure in place of a notification.
  std::string error;
};

}  // namespace platform
