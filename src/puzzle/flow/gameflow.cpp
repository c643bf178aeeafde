/*
 * Drives the board from a move or booster use back to rest, one stage for each call of step. A hit
 * leads to falling, which repeats until nothing is under way; then locks, bombs and charge bombs
 * at 0 hp each get their stage and lead back to falling. When none is left, a player's move leads
 * to the turn end, whose effects go through the same cycle, and otherwise the board goes idle. The
 * caller learns of the turn's end and of the rest through the returned events.
 */
#include "puzzle/flow/gameflow.h"

#include <algorithm>

#include "puzzle/board/effects.h"
#include "puzzle/board/falling_piece.h"
#include "puzzle/board/gravity.h"
#include "puzzle/flow/turn_end.h"
#include "puzzle/pieces/rules.h"
#include "runtime/world.h"

namespace puzzle {
namespace {

// Their rules at the turn end need every piece to stand still.
constexpr std::array kTypesThatWaitForStillness{dots_type::pacman, dots_type::key, dots_type::powder,
                                                dots_type::dead_pixel};
// Fixed pieces that remove themselves outside the piece events, and leave a cell to be filled.
constexpr std::array kSelfRemovingTypes{dots_type::twin_block, dots_type::bin};

// T is the class in which the pieces are visited, so a test that needs FallingPiece members has to
// name it.
template <class T = Piece, class Types, class Test>
bool any_of_types(const Board& board, const Types& types, Test test) {
  return std::ranges::any_of(types, [&](dots_type type) { return board.pieces<T>(type).any(test); });
}

template <class T = Piece, class Types, class Visit>
void for_each_of_types(const Board& board, const Types& types, Visit visit) {
  for (const dots_type type : types) {
    for (T& piece : board.pieces<T>(type)) visit(piece);
  }
}

constexpr auto is_destroyed = [](const Piece& piece) { return piece.is_destroyed; };
constexpr auto is_blowing_up = [](const Piece& piece) { return piece.is_blowing_up; };
constexpr auto is_dead = [](const Piece& piece) { return piece.hp == 0; };

// Sends the event to each piece of these types, whatever its hp.
void perform_zero_hp(const Board& board) {
  for_each_of_types(board, kExplodingTypes, [](Piece& piece) { piece.event_zero_hp(); });
}

// Movement alone is not enough: a destroyed piece that is still on the board, or a goal dot at 0
// hp, also keeps the falling stage going.
bool has_settled(const Board& board) {
  const auto is_under_way = [](const FallingPiece& piece) {
    return piece.is_moving_in_fact() || piece.is_destroyed || piece.is_teleported();
  };
  return !any_of_types<FallingPiece>(board, kFallingTypes, is_under_way) &&
         !board.pieces(dots_type::goal_dot).any(is_dead) && !any_of_types(board, kExplodingTypes, is_destroyed) &&
         !any_of_types(board, kSelfRemovingTypes, is_destroyed);
}

}  // namespace

std::string_view gameflow_stage_string(gameflow_stage stage) {
  // Looked up by stage, so the names have to stay in the order of the enumerators.
  constexpr EnumArray<gameflow_stage, std::string_view, 8> kNames{
      {"new turn", "idle", "hit", "blowing_up", "charge destroy", "falling", "explosion", "open locks"}};
  return kNames[stage];
}

Gameflow::Event Gameflow::step() {
  using enum gameflow_stage;
  // The first two stages set the next one themselves because they return events; the others yield
  // the stage for the next call.
  switch (stage_) {
    case new_turn: return step_new_turn();
    case idle: return step_idle();
    case hit: stage_ = step_hit(); break;
    case blowing_up: stage_ = step_blowing_up(); break;
    case charge_destroy: stage_ = step_charge_destroy(); break;
    case falling: stage_ = step_falling(); break;
    case explosion: stage_ = step_explosion(); break;
    case open_locks: stage_ = dots_locks_open(board_) ? open_locks : falling; break;
  }
  return Event::none;
}

void Gameflow::resolve_move() {
  // This flag alone sets a move apart from a booster use: it makes the settled board end the turn.
  is_player_moved_in_this_turn_ = true;
  resolve_booster_hit();
}

void Gameflow::resolve_booster_hit() {
  stage_ = gameflow_stage::hit;
  // Lets the next idle stage report the rest again.
  is_rest_announced_ = false;
}

Gameflow::Event Gameflow::step_new_turn() {
  const bool needs_stillness = any_of_types(board_, kTypesThatWaitForStillness, [](const Piece&) { return true; });
  const auto is_moving = [](const FallingPiece& piece) { return piece.is_moving(); };
  // Waits only if such a piece is on the board; without one the turn ends even while pieces are
  // still moving.
  if (needs_stillness && any_of_types<FallingPiece>(board_, kFallingTypes, is_moving)) return Event::none;

  dots_next_turn(board_);
  // Cleared so that the effects of the turn end settle into idle instead of ending another turn. A
  // plain move runs hit, falling, new turn, hit, falling, idle.
  is_player_moved_in_this_turn_ = false;
  stage_ = gameflow_stage::hit;
  return Event::turn_ended;
}

Gameflow::Event Gameflow::step_idle() {
  // Idle is stepped again and again, but the rest is handled once.
  if (is_rest_announced_) return Event::none;
  is_rest_announced_ = true;
  refill_.note_board_at_rest();
  for_each_of_types<FallingPiece>(board_, kFallingTypes, [](FallingPiece& piece) { piece.portals_used.reset(); });
  return Event::came_to_rest;
}

gameflow_stage Gameflow::step_hit() {
  perform_zero_hp(board_);
  return gameflow_stage::falling;
}

gameflow_stage Gameflow::step_blowing_up() {
  // Pieces already on their way out go first. The charge bomb stays at 0 hp, so settling brings
  // the machine back here.
  if (any_of_types(board_, kExplodingTypes, is_destroyed) || any_of_types(board_, kExplodingTypes, is_blowing_up)) {
    return gameflow_stage::falling;
  }
  // Stays in this stage as long as the call reports true, and only then moves on to the
  // destruction.
  return dots_charge_bombs_set_off(board_) ? gameflow_stage::blowing_up : gameflow_stage::charge_destroy;
}

gameflow_stage Gameflow::step_charge_destroy() {
  perform_zero_hp(board_);
  bool is_done = !runtime::exists<o_effect_blowing_up>();
  // The &= calls the event on each piece even after one has answered false; a short-circuit would
  // leave the later pieces without it.
  for_each_of_types(board_, kExplodingTypes, [&](Piece& piece) { is_done &= piece.event_destroy_by_charge_bomb(); });
  return is_done ? gameflow_stage::falling : gameflow_stage::charge_destroy;
}

gameflow_stage Gameflow::step_falling() {
  // Arrivals and destruction are handled before the gravity check, so they go on while gravity is
  // held. Otherwise a destroyed piece that holds it would not get its event from here.
  for_each_of_types<FallingPiece>(board_, kFallingTypes, [](FallingPiece& piece) { piece.note_arrival(); });
  for_each_of_types(board_, kExplodingTypes, [](Piece& piece) { piece.event_destroy(); });
  if (is_gravity_held()) return gameflow_stage::falling;

  dots_game_step_optimal(board_);
  refill_.run();
  // Judged after gravity and refill have run, so pieces they set moving in this step count.
  return has_settled(board_) ? stage_after_settling() : gameflow_stage::falling;
}

gameflow_stage Gameflow::step_explosion() {
  // Taken before the bombs run, so it describes the board as they found it.
  const bool is_piece_blowing_up = any_of_types(board_, kExplodingTypes, is_blowing_up);
  const bool is_bomb_pending = dots_bombs_explode(board_, is_piece_blowing_up);
  // Waits here only for a pending bomb with nothing blowing up. In the other cases the hit stage
  // sends the zero hp events and lets the board fall.
  return is_bomb_pending && !is_piece_blowing_up ? gameflow_stage::explosion : gameflow_stage::hit;
}

bool Gameflow::is_gravity_held() const {
  // With delayed destruction on, one destroyed pacman is enough to stop the falling and the
  // refill.
  if (is_delayed_destroy_enabled_ && board_.pieces(dots_type::pacman).any(is_destroyed)) return true;
  return board_.pieces(dots_type::bug).any([](const Piece& bug) {
    return bug.is_destroyed && bug.is_holding_gravity();
  });
}

// A bomb of either kind stays at 0 until it is gone, so the machine comes back to its stage until then.
gameflow_stage Gameflow::stage_after_settling() const {
  // The order decides when several are at 0: a dead lock is opened first, the board falls and
  // settles again, and only then does a dead bomb get its stage.
  if (board_.pieces(dots_type::lock).any(is_dead)) return gameflow_stage::open_locks;
  if (board_.pieces(dots_type::bomb).any(is_dead)) return gameflow_stage::explosion;
  if (board_.pieces(dots_type::charge_bomb).any(is_dead)) return gameflow_stage::blowing_up;
  return is_player_moved_in_this_turn_ ? gameflow_stage::new_turn : gameflow_stage::idle;
}

}  // namespace puzzle
