#pragma once

#include "messenger/contacts/contact_keypad.h"
#include "messenger/contacts/contact_search.h"
#include "runtime/tween.h"

namespace messenger {

// Finds a person by the ID that the story has given away, and opens their chat.
class o_menu_add_contact : public runtime::Object {
 public:
  const ContactKeypad& keypad() const { return keypad_; }

 private:
  void on_step() override;
  void on_draw() override;

  void step_status();
  void step_search();
  void press_key(char key);
  bool is_result_touchable() const;
  void draw_id_field() const;
  void draw_status() const;

  ContactSearch search_;
  ContactKeypad keypad_;
  runtime::Tween opening_;
  // The status line fades out before it changes its words.
  SearchStage shown_stage_ = SearchStage::idle;
  double status_alpha_ = 0;
  double result_alpha_ = 0;
  bool is_contact_exist_ = false;
  bool is_contact_click_ = false;
};

}  // namespace messenger
