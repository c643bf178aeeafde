#pragma once

#include <string>

#include "puzzle/board/tutorial_flags.h"
#include "puzzle/level/types.h"

// The hints that levels can show, and what each waits for.
namespace puzzle {

// The numbers are keys of the "tutorial" file, and one less than those of the texts.
enum class Lesson {
  match,
  square,
  square_takes_color,
  bigger_square,
  square_makes_bombs,
  chain,  // 5
  chameleon,
  charge_bomb,
  charge_to_zero,
  pacman,
  pacman_health,  // 10
  pacman_feeds,
  pacman_square,
  pacman_long_path,
  scanner,
  finish_scan,  // 15
  fingerprints,
  virus,
  virus_spreads,
  server,
  server_stays,  // 20
  stars,
  bugs,
  bug_counter,
  bug_explosion,
  bomb,  // 25
  bomb_blast,
  signal,
  signal_continue,
  gate,
  close_chain,  // 30
  any_loop,
  align_chips,
  scan_again,
  keys,
};
inline constexpr auto kLessons = first_enumerators<Lesson, static_cast<std::size_t>(Lesson::keys) + 1>();
template <class Value>
using PerLesson = EnumArray<Lesson, Value, kLessons.size()>;

using TutorialFlag = bool TutorialFlags::*;

enum class DemoKind { none, square, pacman_row };

struct tutorial_entry {
  // What must happen after the entry has begun; null for nothing.
  TutorialFlag awaited = nullptr;
  // It stays for a few seconds at least, unless a booster is armed, which ends it at once.
  bool is_timed = false;
  bool appears_sooner = is_timed;
  DemoKind demo = DemoKind::none;
  // Open paths are refused while it runs.
  bool is_squares_only = false;
  // It begins only when no group of links is being removed.
  bool waits_for_links = false;
};

tutorial_entry tutorial_entry_of(Lesson lesson);
// In the current language.
std::string tutorial_text_of(Lesson lesson);

}  // namespace puzzle
