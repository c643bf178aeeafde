#pragma once

#include <string>

#include "messenger/viewer/photo_zoom.h"
#include "runtime/sprite.h"
#include "runtime/tween.h"

namespace messenger {

// A picture in a bubble. Its chat hides the bubble and fades the answers out when it asks for the viewer.
struct ViewedPicture {
  // As the message has it.
  std::string name;
  bool is_video = false;
  // The picture inside the bubble, on the screen.
  runtime::Rect box;
  double corner_radius = 0;
  // The picture sets off back to its bubble.
  runtime::Action on_closing;
  // It has arrived there.
  runtime::Action on_closed;
};

// Grows a bubble's photo or video to the full screen. An open chat owns one, which lies idle between pictures.
class o_ui_photo_controller : public runtime::Object {
 public:
  static constexpr int kDepth = -4;

  void show(ViewedPicture picture);
  // Opening, open or closing.
  bool is_showed() const { return state_ != State::idle; }
  runtime::Rect picture_box() const { return zoom_.apply(unzoomed_box()); }

 private:
  enum class State { idle, opening, open, closing };

  void on_destroy() override { stop_video(); }
  void on_step() override;
  void on_draw() override;

  void finish_animation();
  void take_input();
  void close();
  void stop_video();
  runtime::Rect unzoomed_box() const;
  double closing_darkness() const;

  State state_ = State::idle;
  ViewedPicture picture_;
  runtime::Sprite sprite_;
  // The full view; while closing, wherever the fingers left the picture.
  runtime::Rect target_;
  double open_progress_ = 0;
  runtime::Tween scale_tween_;
  PhotoZoom zoom_;
  bool was_pulled_down_ = false;
  bool is_video_playing_ = false;
  double blackout_alpha_ = 0;
  // What the darkness was heading for when the close began.
  double last_alpha_ = 0;
};

// Nothing without an open chat's viewer.
void ui_show_photo(ViewedPicture picture);
bool is_ui_photo_showed();

}  // namespace messenger
