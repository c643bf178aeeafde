#pragma once

#include <optional>

namespace messenger {

// Shares of the way, or of the speed, for each step.
struct ScrollFeel {
  double fling = 1;
  double friction = 0;
  double smoothing = 1;
};

// A vertical scroll with momentum and springy ends. A larger position moves the content down, so it rests between
// the bottom border (the smaller) and the top border.
class ElasticScroll {
 public:
  enum class Finger {
    ignored,
    // A held finger stops the motion but drags nothing.
    holds,
    drags,
  };

  explicit ElasticScroll(ScrollFeel feel) : feel_(feel) {}

  void set_borders(double top, double bottom);
  // New borders for content that has changed: glides to its end, unless a finger holds it.
  void follow_bottom(double top, double bottom);
  void jump_to(double position);
  void step(Finger finger);

  double drawn() const { return scroll_draw_; }
  // Where a glide will end; without one, where the content is drawn.
  double destination() const { return glide_target_.value_or(scroll_draw_); }
  double top_border() const { return top_border_; }
  double bottom_border() const { return bottom_border_; }
  bool is_held() const { return is_held_; }

 private:
  void follow_finger(Finger finger, std::optional<double> passed_border);
  void fling();
  void glide();

  ScrollFeel feel_;
  double top_border_ = 0;
  double bottom_border_ = 0;
  double scroll_ = 0;
  double scroll_draw_ = 0;
  double scroll_offset_ = 0;
  double scroll_velocity_ = 0;
  std::optional<double> glide_target_;
  bool is_held_ = false;
};

}  // namespace messenger
