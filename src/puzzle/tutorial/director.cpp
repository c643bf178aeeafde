/*
 * Maps a level to the lessons it can show. The constructor copies the level's rows out of one
 * table, and the queries then search that short list in order for a start, a follow-up or a raised
 * event. Apart from the flag that take_event() lowers, the queries change nothing, so the caller
 * has to track which lesson runs and which are finished.
 */
#include "puzzle/tutorial/director.h"

#include <utility>

namespace puzzle {
namespace {

using enum Lesson;
using Flags = TutorialFlags;
constexpr TutorialFlag kOnStart = nullptr;

// Order matters within a level: the first row without a trigger opens it, and the first raised
// trigger wins. Level {1, 1} opens with match and shows square once its flag is up. The follow-ups
// named here have no rows of their own, so such a chain ends after the second lesson.
constexpr director_action kActions[] = {
    {{1, 1}, match, kOnStart},
    {{1, 1}, square, &Flags::is_director_dots_square_exists, square_takes_color},
    {{1, 2}, close_chain, &Flags::is_director_dots_square_exists},
    {{2, 1}, bigger_square, kOnStart},
    {{2, 1}, square_makes_bombs, &Flags::is_director_square_bomb_explosion},
    {{3, 1}, any_loop, kOnStart},
    {{4, 1}, chain, kOnStart},
    {{5, 1}, align_chips, &Flags::is_director_align_chips},
    {{10, 1}, chameleon, kOnStart},
    {{17, 1}, charge_bomb, kOnStart, charge_to_zero},
    {{25, 1}, pacman, kOnStart, pacman_health},
    {{25, 1}, pacman_square, &Flags::is_director_pacman_square_damage, pacman_long_path},
    {{31, 1}, scanner, kOnStart, finish_scan},
    {{31, 1}, fingerprints, &Flags::is_director_scanner_activate, scan_again},
    {{37, 1}, virus, kOnStart, virus_spreads},
    {{40, 1}, server, kOnStart, server_stays},
    {{43, 1}, stars, kOnStart},
    {{49, 1}, bugs, kOnStart, bug_counter},
    {{49, 1}, bug_explosion, &Flags::is_director_bugs_explosion},
    {{52, 1}, bomb, kOnStart, bomb_blast},
    {{55, 1}, signal, kOnStart, signal_continue},
    {{61, 1}, gate, kOnStart},
    {{67, 1}, keys, kOnStart},
};

// Takes the place of the pacman's introduction when its level is played again.
constexpr director_action kPacmanReminder{{25, 1}, pacman_health, kOnStart, pacman_feeds};

}  // namespace

TutorialDirector::TutorialDirector(LevelId level, bool has_met_pacman) {
  for (const director_action& action : kActions) {
    // The swap leaves the level's other rows in place, so pacman_square can still be triggered on
    // a replay.
    if (action.level == level) actions_.push_back(action.lesson == pacman && has_met_pacman ? kPacmanReminder : action);
  }
}

std::optional<Lesson> TutorialDirector::on_start() const {
  for (const director_action& action : actions_) {
    if (action.trigger == kOnStart) return action.lesson;
  }
  return std::nullopt;
}

// Gives nothing both for a row without a follow-up and for a lesson that has no row, such as
// charge_to_zero.
std::optional<Lesson> TutorialDirector::next_after(Lesson finished) const {
  for (const director_action& action : actions_) {
    if (action.lesson == finished) return action.follow_up;
  }
  return std::nullopt;
}

std::optional<Lesson> TutorialDirector::take_event(TutorialFlags& flags) const {
  for (const director_action& action : actions_) {
    // The null test must come first, as a null member pointer cannot be applied to the flags. The
    // exchange reads and lowers the flag in one go, so an event starts its lesson once.
    if (action.trigger != kOnStart && std::exchange(flags.*action.trigger, false)) return action.lesson;
  }
  return std::nullopt;
}

}  // namespace puzzle
