/*
 * Drives a level the way a player would: it starts a world, opens a level, moves the finger over
 * cell centres and waits until the board is at rest. play or play_as must come before anything
 * that reads the board, because level() looks the running level up anew at each call. settle ends
 * most actions, so tests can compare the board straight after a move. Its ASSERTs leave just the
 * helper they stand in, and a test runs on after one has failed.
 */
#include "puzzle_game.h"

#include "core/display.h"
#include "localisation/language.h"
#include "puzzle/board/falling_piece.h"
#include "puzzle/boosters/booster_bar.h"
#include "runtime/world.h"
#include "shell/pop_up.h"
#include "shell/slide.h"

namespace puzzle {
using namespace runtime;
namespace {

// Hole or empty is decided only when no piece is there; a piece that isn't a dot shows as '*'
// whatever its colour.
char letter_of(const BoardCell& cell) {
  if (!cell.object) return cell.is_hole ? '#' : '.';
  return cell.object->type == dots_type::dot ? color_letter(cell.object->color)[0] : '*';
}

bool is_anything_moving(const Board& board) {
  return std::ranges::any_of(kFallingTypes, [&](dots_type type) {
    return board.pieces<FallingPiece>(type).any([](const FallingPiece& piece) { return piece.is_moving(); });
  });
}

}  // namespace

PuzzleGame::PuzzleGame() { boot(); }

// The results vector belongs to the fixture and not to the world, so results from before a boot
// are kept.
void PuzzleGame::boot() {
  relaunch([this] {
    core::adaptive_view_init();
    localisation::language_set_by_language_code("en");
    core::player_init();
    create<shell::o_transition_controller_universal>(shell::o_transition_controller_universal::kDepth);
    ports().hand_back = [this](level_result result) { results.push_back(result); };
  });
}

void PuzzleGame::play(const Level& level) {
  // The old level goes first, so that level() can't find it instead of the new one.
  destroy_all<o_dots_core>();
  dots_test_play(level);
  settle();
}

// The goal is set after level_from has set its own, so asking for yellow replaces 999 with 99.
void PuzzleGame::play(const Picture& rows, goal_key goal) {
  Level level = level_from(rows);
  level.conditions.goals[goal] = 99;
  play(level);
}

void PuzzleGame::play_as(LevelId id, const Level& level) {
  destroy_all<o_dots_core>();
  const auto& opened = dots_new_game(level, id);
  ASSERT_TRUE(game->wait_until([] { return !shell::is_ui_transition_in_progress(); }));
  choose("Start");
  ASSERT_TRUE(opened.is_game_starting());
  settle();
  // The goals pop-up takes a while to close; one that the level has raised since is the test's business.
  game->wait_until([] { return !shell::is_pop_up_showed(); }, 30);
}

// Needs at least one cell; with just one, the finger is pressed and not moved.
void PuzzleGame::trace(const Cells& cells) {
  game->press(centre(cells.front()));
  for (std::size_t i = 1; i < cells.size(); ++i) game->move(centre(cells[i]));
}

void PuzzleGame::move(const Cells& cells) {
  trace(cells);
  game->release();
  settle();
}

// The order matters: the flow must be idle first, then one frame passes in which a shuffle may
// start, and then the pieces have to stop.
void PuzzleGame::settle() {
  ASSERT_TRUE(game->wait_until([] { return level().gameflow.is_idle(); }))
      << "stuck in the stage " << gameflow_stage_string(level().gameflow.stage());
  // The first idle frame may shuffle.
  game->wait();
  ASSERT_TRUE(game->wait_until([] { return !is_anything_moving(board()); }));
}

// The text may be there while the window is still opening, so the tap waits for a window that is
// fully shown as well.
void PuzzleGame::choose(std::string_view choice) {
  using Window = shell::o_ui_pop_up_window;
  const auto is_offered = [&] {
    return std::ranges::any_of(all<Window>(), [](Window* window) { return window->state() == Window::State::shown; }) &&
           game->has_text(choice);
  };
  ASSERT_TRUE(game->wait_until(is_offered)) << "no pop-up offers " << choice;
  game->tap_text(choice);
}

void PuzzleGame::give(core::BoosterType booster, int count) {
  core::player_booster_set_unlocked(booster, true);
  core::player_booster_change(booster, count);
}

void PuzzleGame::press_badge(core::BoosterType booster) { game->tap(bar().badge_centre(booster).value()); }

o_booster_bar& PuzzleGame::bar() { return *Ref<o_booster_bar>(find<o_booster_bar>()); }

o_dots_core& PuzzleGame::level() { return *Ref<o_dots_core>(find<o_dots_core>()); }

std::string PuzzleGame::row(int y) {
  std::string letters;
  for (int x = 0; x < board().cells.width(); ++x) letters += letter_of(board().cells[{x, y}]);
  return letters;
}

std::string PuzzleGame::column(int x) {
  std::string letters;
  for (int y = 0; y < board().cells.height(); ++y) letters += letter_of(board().cells[{x, y}]);
  return letters;
}

}  // namespace puzzle
