#pragma once

#include "runtime/object.h"

namespace messenger {

// In debug mode, over the chat list: switches the pace of messages. The choice outlasts debug mode.
class o_ui_fast_message : public runtime::Object {
 public:
  static constexpr int kDepth = -999;

 private:
  void on_begin_step() override;
  void on_draw() override;
};

}  // namespace messenger
