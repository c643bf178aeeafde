#pragma once

namespace economy {

// What a page says under its cells. The newest group's also has a bar that shows how near the story's goal is.
class GoalSection {
 public:
  // Puts the bar where it belongs at once.
  void open();
  // The bar eases towards these stars of the newest group.
  void step(int stars);
  void start_pulse();

  void draw(int group, double page_x) const;

 private:
  void draw_bar(double page_x, double top) const;

  double shown_percent_ = 0;
  double pulse_frames_left_ = 0;
};

}  // namespace economy
