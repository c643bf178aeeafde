#pragma once

#include "puzzle/tutorial/entries.h"

namespace puzzle {

// The lessons that the player has finished. Each is shown once, but for the two reminders about the pacman, which
// come back in the first few plays of its level.
class TutorialProgress {
 public:
  // Reads the "tutorial" file.
  TutorialProgress();

  bool is_finished(Lesson lesson) const { return is_finished_[lesson]; }
  void finish(Lesson lesson);
  // Writes the file, if a lesson has been finished since it was read.
  void save() const;

 private:
  PerLesson<bool> is_finished_;
  int pacman_continue_show_count_;
  bool has_changed_ = false;
};

}  // namespace puzzle
