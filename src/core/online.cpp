/*
 * Keeps two views of the network: a strict one that follows each poll, and a lenient one that
 * drops only after a second look. Each poll arms the next one and starts or cancels the outage
 * alarm, and that alarm is what can turn the lenient view false later on.
 */
#include "core/online.h"

#include "platform/device.h"
#include "runtime/world.h"

namespace core {
namespace {

constexpr double kFirstPollSeconds = 10;
constexpr double kPollSeconds = 5;
constexpr double kOutageSeconds = 60;
constexpr int kEarlyPollFrames = 2;

struct OnlineState {
  bool is_network_connected = true;
  bool is_online_strict = true;
};

OnlineState& online() { return runtime::state<OnlineState>(); }

}  // namespace

bool is_device_online() { return online().is_network_connected; }

bool is_device_online_strict() { return online().is_online_strict; }

bool os_is_internet_connected() { return platform::network().is_connected(); }

void o_online_status_controller::on_create() {
  const bool is_connected = os_is_internet_connected();
  // A game that starts without a network is offline in both views at once, with no minute of
  // grace.
  online() = {is_connected, is_connected};
  poll_alarm_.arm_seconds(kFirstPollSeconds);
}

void o_online_status_controller::poll_soon() { poll_alarm_.arm(kEarlyPollFrames); }

void o_online_status_controller::poll() {
  online().is_online_strict = os_is_internet_connected();
  if (is_device_online_strict()) {
    online().is_network_connected = true;
    outage_alarm_.cancel();
  } else if (!outage_alarm_.is_running()) {
    // Armed only when it is not running yet: polls come every 5 seconds, so restarting the 60
    // seconds each time would never let them end.
    outage_alarm_.arm_seconds(kOutageSeconds);
  }
  poll_alarm_.arm_seconds(kPollSeconds);
}

// Asks again instead of assuming an outage, since the network may have returned after the last
// poll.
void o_online_status_controller::confirm_outage() { online().is_network_connected = os_is_internet_connected(); }

}  // namespace core
