/*
 * Describes how a lesson behaves and finds its text. The lessons fall into those that wait for a
 * flag, those that end by time, and one that needs both; RunningLesson reads the resulting entry
 * and acts on it.
 */
#include "puzzle/tutorial/entries.h"

#include <fmt/core.h>

#include "localisation/interface_text.h"

namespace puzzle {

// Fields left out keep their defaults. As appears_sooner defaults to is_timed, timed hints get the
// shorter delay without asking for it.
tutorial_entry tutorial_entry_of(Lesson lesson) {
  using enum Lesson;
  using Flags = TutorialFlags;
  switch (lesson) {
    case match:
    case chameleon:
    case virus:
    case server:
    case stars:
    case bugs:
    case any_loop: return {.awaited = &Flags::is_was_match};
    // Not timed, so the shorter delay has to be requested.
    case keys: return {.awaited = &Flags::is_was_match, .appears_sooner = true};

    case square: return {.awaited = &Flags::is_was_match, .demo = DemoKind::square, .is_squares_only = true};
    // Demonstrates a square too, but open paths stay allowed.
    case close_chain: return {.awaited = &Flags::is_was_match, .demo = DemoKind::square};
    case bigger_square: return {.awaited = &Flags::is_was_match, .is_squares_only = true};

    case chain: return {.awaited = &Flags::is_chain_was_destroy};
    case charge_bomb: return {.awaited = &Flags::is_was_charging_bomb};
    case pacman: return {.awaited = &Flags::is_pacman_was_damage, .demo = DemoKind::pacman_row};
    case scanner: return {.awaited = &Flags::is_was_scanner_hit};
    case bomb: return {.awaited = &Flags::is_bomb_was_match};
    case signal: return {.awaited = &Flags::is_signal_was_match};
    case gate: return {.awaited = &Flags::is_gate_was_match};

    // Needs both its flag and the elapsed time, unless a booster is armed.
    case fingerprints: return {.awaited = &Flags::is_fingerprint_was_match, .is_timed = true};
    case signal_continue: return {.is_timed = true, .waits_for_links = true};
    // Lessons without a case await nothing and simply run out, so a new lesson that waits for an
    // action needs a case above.
    default: return {.is_timed = true};
  }
}

std::string tutorial_text_of(Lesson lesson) {
  // The texts count from 1: match is 0 and reads "%game_tutorial_1%", keys is 34 and reads
  // "%game_tutorial_35%". Inserting a lesson in the middle would shift the texts and the stored
  // keys after it.
  return localisation::language_interface_get_string(fmt::format("%game_tutorial_{}%", static_cast<int>(lesson) + 1));
}

}  // namespace puzzle
