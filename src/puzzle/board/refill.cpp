#include "puzzle/board/refill.h"

#include <algorithm>
#include <cmath>

#include "puzzle/board/colors.h"
#include "puzzle/board/dot.h"
#include "runtime/random.h"

namespace puzzle {
using namespace runtime;
namespace {

// A large refill draws on each pile up to three times.
constexpr int kPlacesPerRepetition = 8;
constexpr int kMostRepetitions = 3;
constexpr int kPercentJitter = 5;

dots_entry entry_of(pile_key key) {
  switch (key) {
    case pile_key::goal_dot: return {.type = dots_type::goal_dot};
    case pile_key::stone: return {.type = dots_type::stone};
    case pile_key::chameleon: return {.type = dots_type::dot, .color_rule = ColorRule::chameleon};
    case pile_key::fire: return {.type = dots_type::fire};
    case pile_key::black_fire: return {.type = dots_type::black_fire};
    case pile_key::bug: return {.type = dots_type::bug, .hp = 5, .number = 3};
    case pile_key::bomb: return {.type = dots_type::bomb, .hp = 3};
    case pile_key::key: break;
  }
  return {.type = dots_type::key};
}

int count_on_board(const Board& board, pile_key key) {
  if (key != pile_key::chameleon) return board.pieces(entry_of(key).type).count();
  return board.all<o_dots_dot>().count_if([](const o_dots_dot& dot) { return dot.is_rnd_per_turn(); });
}

}  // namespace

void Refill::run() {
  find_places();
  if (places_.empty()) return;

  const int repetitions = std::clamp(static_cast<int>(places_.size()) / kPlacesPerRepetition, 1, kMostRepetitions);
  for (const pile_key key : kPileKeys) {
    if (board_.is_first_turn || !board_.level.conditions.piles[key].is_enabled) continue;
    for (int i = 0; i < repetitions; ++i) place_batch(key);
  }

  // From the bottom right, so that each dot is coloured with those below it and to its right in view.
  // NOLINTNEXTLINE(modernize-loop-convert): clang-tidy 14 cannot parse the standard library's reversed views.
  for (auto place = places_.rbegin(); place != places_.rend(); ++place) {
    board_.create_piece({.color = dots_dot_generate_color(board_, *place)}, *place, Arrival::drop);
  }
}

void Refill::find_places() {
  places_.clear();
  for (int x = 0; x < board_.cells.width(); ++x) {
    for (int y = 0; y < board_.cells.height(); ++y) {
      const BoardCell& cell = board_.cells[{x, y}];
      if (cell.is_space()) continue;
      if (!cell.is_ready_to_place()) break;
      places_.push_back({x, y});
    }
  }
}

void Refill::place_batch(pile_key key) {
  const Pile& pile = board_.level.conditions.piles[key];
  const int room = pile.size - count_on_board(board_, key);
  if (room <= 0) return;
  if (key == pile_key::key && !board_.has_standing_lock()) return;

  const double percent = std::max(pile.percent + chance().integer(-kPercentJitter, kPercentJitter), 0.0);
  const double due = carried_[key] + pile.size * percent / 100;
  const int wanted = std::min(room, static_cast<int>(due));
  // Goal dots and bombs make room for more of themselves, so without a limit a rich pile could feed one cascade
  // for ever. No ordinary move comes near it.
  const int allowed = board_.cells.size() - pile_pieces_since_rest_;
  const int placed = std::min({wanted, allowed, static_cast<int>(places_.size())});
  carried_[key] = due - std::floor(due) + (wanted - placed);
  for (int i = 0; i < placed; ++i) place_pile_piece(key);
}

void Refill::place_pile_piece(pile_key key) {
  const auto place = places_.begin() + chance().integer(0, static_cast<int>(places_.size()) - 1);
  dots_entry entry = entry_of(key);
  if (key == pile_key::key) entry.color = dots_dot_random_color(board_);
  board_.create_piece(entry, *place, Arrival::refill);
  places_.erase(place);
  ++pile_pieces_since_rest_;
}

}  // namespace puzzle
