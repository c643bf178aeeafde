#pragma once

#include <string>

#include "messenger/calls/call_button.h"
#include "messenger/calls/keypad.h"
#include "runtime/object.h"
#include "runtime/sprite.h"

namespace messenger {

// Also the add-contact screen's: an outline, then a filled frame.
inline constexpr runtime::Sprite kDeleteIcon{"s_ui_call_delete"};

// The calls tab. Whatever is dialled here is tried as a coupon and rung as a number.
class o_menu_calls : public runtime::Object {
 protected:
  void on_destroy() override { keypad_.silence(); }
  void on_step() override;

  // The call key has been pressed with a number in the field.
  virtual void call();
  // This step's press went to something drawn over the keys, and presses none.
  void let_press_go() { is_press_taken_ = true; }

  std::string dialed_number;

 private:
  void on_draw() override;

  void step_delete_key();
  void draw_number_field() const;
  void draw_keys() const;

  Keypad keypad_;
  CallButton call_button_{CallIcon::call, call_grid_centre(Column::middle, kHandsetRow)};
  double delete_button_alpha_ = 0;
  bool is_press_taken_ = false;
};

}  // namespace messenger
