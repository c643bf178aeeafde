#pragma once

#include <optional>
#include <vector>

#include "puzzle/level/level.h"
#include "puzzle/tutorial/entries.h"

namespace puzzle {

struct director_action {
  LevelId level;
  Lesson lesson;
  // The event that starts it; null starts it with the level.
  TutorialFlag trigger = nullptr;
  std::optional<Lesson> follow_up;
};

// Which lessons one level shows, and when. It does not know which of them the player has had.
class TutorialDirector {
 public:
  TutorialDirector(LevelId level, bool has_met_pacman);

  std::optional<Lesson> on_start() const;
  std::optional<Lesson> next_after(Lesson finished) const;
  // The lesson of the first event that has happened. Only that event's flag is lowered; later ones wait.
  std::optional<Lesson> take_event(TutorialFlags& flags) const;

 private:
  std::vector<director_action> actions_;
};

}  // namespace puzzle
