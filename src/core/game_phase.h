#pragma once

// Where in its life the game is, for floors that cannot see the screens concerned.
namespace core {

// The mark of a running puzzle level.
class PuzzleLevel {};
bool is_in_mini_game();

// The mark of the intro, which lasts until it has slid away.
class Intro {};
bool is_intro_running();

// Looks for the main save; runs at the very start, before anything can write one.
void first_launch_init();
// There was no main save when the game started.
bool is_first_launch();

// Nothing needs saving: every change is written when it happens.
void perform_game_end();

}  // namespace core
