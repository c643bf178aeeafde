#pragma once

#include "runtime/color.h"
#include "runtime/maths.h"

namespace messenger {

// The pressed look of a key: it comes quickly under the finger and fades slowly.
class PressProgress {
 public:
  static constexpr double kCallKeyRate = 2.5;

  void press(double rate = kCallKeyRate) { value_ = runtime::approach(value_, kFull, rate); }
  void relax() { value_ = runtime::approach(value_, 0, 1); }
  double amount() const { return value_ / kFull; }
  runtime::Color blend(runtime::Color idle, runtime::Color pressed) const { return mix(idle, pressed, amount()); }

 private:
  static constexpr double kFull = 10;

  double value_ = 0;
};

}  // namespace messenger
