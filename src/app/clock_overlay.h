#pragma once

#include "runtime/object.h"

namespace app {

// The clocks, timers, online states and plot keys; shown in debug mode while T is held.
class o_clock_overlay : public runtime::Object {
 private:
  void on_draw_gui() override;
};

}  // namespace app
