#pragma once

#include "messenger/answers/carousel.h"
#include "runtime/surface.h"
#include "runtime/tween.h"

namespace messenger {

// The look of an answer that reputation locks: blurred under a padlock, which shakes or dissolves.
class AnswerLock {
 public:
  explicit AnswerLock(runtime::Object& owner) : owner_(owner) {}

  void shake();
  void dissolve();
  bool is_dissolving() const { return dissolving_.is_playing(); }
  bool has_dissolved() const { return dissolving_.is_finished(); }
  // Whole again, for the next locked answer.
  void reset();

  void paint(const OfferedAnswer& answer, runtime::Rect box, double alpha) const;

 private:
  const runtime::Surface& canvas_of(const OfferedAnswer& answer) const;

  struct Canvas {
    const story::PlotNode* node = nullptr;
    double blur = 0;
    runtime::Surface surface;
  };

  runtime::Object& owner_;
  double rep_lock_scale_ = 1;
  double rep_lock_alpha_ = 1;
  // From 1, unreadable, to 0, sharp.
  double blur_ = 1;
  runtime::Tween shaking_;
  runtime::Tween dissolving_;
  // Blurring is slow, so each answer's picture is kept until its look changes.
  mutable std::vector<Canvas> canvases_;
};

}  // namespace messenger
