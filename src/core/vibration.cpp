/*
 * Gates phone vibration behind one on/off flag held in runtime state. The four public calls go
 * through vibrate(), which does nothing while the flag is off or the device is not a phone; the
 * calls log either way.
 */
#include "core/vibration.h"

#include "core/debug.h"
#include "platform/device.h"
#include "runtime/world.h"

namespace core {
namespace {

constexpr int kShortMilliseconds = 10;
constexpr int kLongMilliseconds = 300;

struct Vibration {
  bool is_vibration_enabled = true;
};

void vibrate(int milliseconds) {
  if (runtime::state<Vibration>().is_vibration_enabled && platform::device().is_phone()) {
    platform::vibrator().vibrate(milliseconds);
  }
}

}  // namespace

void settings_apply_vibration(int value) { runtime::state<Vibration>().is_vibration_enabled = value == 1; }

void vibration_tap() {
  // Other systems only get the log line.
  if (platform::device().system == platform::System::ios) vibrate(kShortMilliseconds);
  log("vibration tap");
}

void vibration_short() {
  vibrate(kShortMilliseconds);
  log("vibration short");
}

void vibration_long() {
  vibrate(kLongMilliseconds);
  log("vibration long");
}

void vibration_custom(int milliseconds) {
  vibrate(milliseconds);
  log("vibration custom", milliseconds);
}

}  // namespace core
