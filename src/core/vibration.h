#pragma once

namespace core {

// Only the value 1 switches vibration on.
void settings_apply_vibration(int value);

// A button press; felt on iOS only.
void vibration_tap();
// These three are felt on every phone.
void vibration_short();
void vibration_long();
void vibration_custom(int milliseconds);

}  // namespace core
