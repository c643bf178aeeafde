#pragma once

#include <optional>
#include <string>

#include "platform/dialogs.h"
#include "runtime/events.h"
#include "runtime/ref.h"

// Plain controls for debug panels and the level editor. They react in the begin step while visible; their owner
// polls them in its step and destroys them with itself.
namespace shell {

class Widget : public runtime::Object {
 public:
  // Follows the text.
  virtual runtime::Vec2 size() const = 0;
  runtime::Rect box() const { return {position, size()}; }
  // Shown, and not covered by a pop-up or a banner; also for an owner whose own controls lie beneath.
  bool is_under_pointer() const;

  // The top-left corner, in the room.
  runtime::Vec2 position;
  std::string text;

 protected:
  Widget(runtime::Vec2 corner, std::string label) : position(corner), text(std::move(label)) {}
};

class o_button : public Widget {
 public:
  o_button(runtime::Vec2 corner, std::string label) : Widget(corner, std::move(label)) {}
  runtime::Vec2 size() const override;

  // For the step of the frame in which it fired.
  bool is_clicked = false;
  // Fires after each three quarters of a second of holding, and not on release.
  bool is_long_press = false;

 private:
  void on_begin_step() override;
  void on_end_step() override { is_clicked = false; }
  void on_draw() override;

  int press_progress_ = 0;
};

// A value, its `text`, between a fixed prefix and suffix. A tap asks for a new one in the device's dialog.
class o_text_button : public Widget, public runtime::Listener<platform::DialogAnswer> {
 public:
  o_text_button(runtime::Vec2 corner, std::string prefix, std::string value, std::string suffix)
      : Widget(corner, std::move(value)), beg_text(std::move(prefix)), end_text(std::move(suffix)) {}
  runtime::Vec2 size() const override;
  void on_event(const platform::DialogAnswer& answer) override;

  std::string beg_text;
  std::string end_text;

 private:
  void on_begin_step() override;
  void on_draw() override;
  std::string shown_text() const { return beg_text + text + end_text; }

  std::optional<platform::DialogId> input_;
};

// An on/off toggle, independent of all others.
class o_radio_button : public Widget {
 public:
  o_radio_button(runtime::Vec2 corner, std::string label, bool is_on)
      : Widget(corner, std::move(label)), is_true(is_on) {}
  runtime::Vec2 size() const override;

  bool is_true;
  // For the step of the frame in which it was toggled.
  bool is_clicked = false;

 private:
  void on_begin_step() override;
  void on_end_step() override { is_clicked = false; }
  void on_draw() override;
};

o_button& ui_button_create(runtime::Vec2 position, std::string text);
o_text_button& ui_text_button_create(runtime::Vec2 position, std::string prefix, std::string value,
                                     std::string suffix = {});
o_radio_button& ui_radio_button_create(runtime::Vec2 position, std::string text, bool is_true);

}  // namespace shell
