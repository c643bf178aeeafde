#pragma once

#include <optional>
#include <utility>

#include "runtime/alarm.h"
#include "runtime/tween.h"
#include "shell/modal.h"
#include "shell/pop_up_content.h"

namespace shell {

// The game's one modal dialog. Windows show one at a time, the oldest that is ready first.
class o_ui_pop_up_window : public runtime::Object, public Modal {
 public:
  static constexpr int kDepth = -2000;
  enum class State { waiting, appearing, shown, closing };

  explicit o_ui_pop_up_window(PopUp content) : content_(std::move(content)) {}

  // Runs no choice. Harmless in every state.
  void close();

  State state() const { return state_; }
  const PopUp& content() const { return content_; }
  // For a window that tells of more as it comes; the box follows in the next frame.
  void set_body(PopUpBody body) { content_.body = std::move(body); }
  bool is_running_choice() const { return is_running_choice_; }
  bool has_pressed_button() const { return state_ == State::shown && button_pressed_ind_.has_value(); }

 private:
  static constexpr double kStartScale = 1.4;

  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_draw_gui() override;

  // Where a drag of the body began.
  struct BodyDrag {
    double touch_y = 0;
    double scroll = 0;
  };

  bool may_appear() const;
  void appear();
  void take_choice(int index);
  void scroll_body();
  double scroll_range() const;
  runtime::Rect box() const;

  PopUp content_;
  State state_ = State::waiting;
  runtime::Alarm delay_{*this};
  runtime::Tween animation_;
  double scale_ = kStartScale;
  double alpha_ = 0;
  double starburst_angle_ = 0;
  // Painters tell their height only by drawing, so this follows the content one frame late.
  double static_height_ = 0;
  // Only a window cut to the screen scrolls its body.
  double body_scroll_ = 0;
  std::optional<BodyDrag> body_drag_;
  std::optional<int> button_pressed_ind_;
  bool is_running_choice_ = false;
};

using PopUpRef = runtime::Ref<o_ui_pop_up_window>;

// Returns at once; the window waits for its delay, for a slide to end and for its turn.
//   ui_show_pop_up({.header = caption, .body = question, .choices = no_yes_choices({*this, &o_shop::buy})});
PopUpRef ui_show_pop_up(PopUp content);

// Nothing happens for a window that is gone.
void ui_close_pop_up(const PopUpRef& window);
// What the back key does: closes every window, waiting ones too, but those that ignore it.
void ui_dismiss_pop_ups();

// The window whose choice is being carried out right now; null at any other time.
const o_ui_pop_up_window* pop_up_running_choice();

// A narrow window with a spinner and no buttons. The caller closes it.
PopUpRef ui_pop_up_loading();
// The spinner, a PopUpPainter.
double ui_pop_up_draw_loading(const PopUpCanvas& canvas);

}  // namespace shell
