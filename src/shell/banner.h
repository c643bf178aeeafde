#pragma once

#include "runtime/alarm.h"
#include "runtime/tween.h"

namespace shell {

// A card that waits above the screen, slides down when its turn comes, and back up after a while.
class Banner : public runtime::Object {
 public:
  void show();
  // In the next frame; one that is still queued goes at once.
  void hide();
  bool covers(runtime::Vec2 point) const;

 protected:
  struct Look {
    int picture_frame;
    double height;
    int hide_frames;
  };

  explicit Banner(const Look& look);

  virtual void on_show() = 0;
  virtual bool takes_input() const { return true; }
  // A release on the banner, away from its close cross. True when the banner has done its job.
  virtual bool on_tap() { return false; }
  virtual void draw_content(runtime::Rect body) const = 0;

 private:
  void on_create() override { visible = false; }
  void on_begin_step() override;
  void on_draw_gui() override;
  void slide_out();
  runtime::Rect body() const;
  runtime::Vec2 close_cross_centre() const;

  Look look_;
  double y_;
  runtime::Tween slide_;
  runtime::Alarm hide_alarm_{*this, [this] { slide_out(); }};
};

}  // namespace shell
