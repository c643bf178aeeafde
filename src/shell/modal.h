#pragma once

#include "runtime/object.h"

namespace shell {

// The mark of a screen that takes all input while it is up: pop-ups, calls, the credits, the shop sheet.
class Modal {
 public:
  virtual bool is_modal_now() const { return true; }

 protected:
  ~Modal() = default;
};

// True while any modal screen is up, a pop-up that still waits or is closing included. A modal screen that asks
// for itself passes `this`.
bool is_pop_up_showed(const runtime::Object* except = nullptr, const runtime::Object* also_except = nullptr);

}  // namespace shell
