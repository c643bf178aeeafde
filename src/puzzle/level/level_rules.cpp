/*
 * Judges whether a level that has been read can be won, and gathers every fault it finds as a
 * sentence instead of stopping at the first. level_faults counts the board once into a BoardCount,
 * which the goal and key checks share, while the chain and portal checks walk the grid themselves.
 * Goals are weighed against a GoalSupply, made of what the board holds and whether more can come
 * during play. The portal check is a depth-first search for a ring. Each check only appends to the
 * common list, so the order of the calls sets just the order of the messages.
 */
#include "puzzle/level/level_rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>

namespace puzzle {
namespace {

constexpr int kLeastColors = 2;

// What stands on the board at the start, gravity boxes' contents included.
struct BoardCount {
  // Counts specials and pieces alike, indexed by type.
  PerType<int> pieces;
  PerColor<int> colored;
  int link_groups = 0;
  // A flask that goes after its first filling marks its dots once; any other fills again and again.
  int flask_marks = 0;
  bool has_lasting_flask = false;

  explicit BoardCount(const Grid<dots_cell>& grid) : link_groups(count_link_groups(grid)) {
    for (int i = 0; i < grid.size(); ++i) {
      const dots_cell& cell = grid[grid.position(i)];
      for (const dots_entry& special : cell.specials()) ++pieces[special.type];
      // Follows held from a box to its content, so a gravity box with a key inside counts as one
      // box and one key. An empty cell starts with null and skips the loop.
      for (const dots_entry* entry = cell.object ? &*cell.object : nullptr; entry; entry = entry->held.get()) {
        ++pieces[entry->type];
        const bool has_color = entry->type == dots_type::dot || entry->type == dots_type::key;
        // Dots whose colour is random or a chameleon's are left out, as they cannot be credited to
        // one colour.
        if (has_color && entry->color_rule == ColorRule::fixed) ++colored[entry->color];
        if (entry->type == dots_type::flask) {
          flask_marks += entry->flag ? entry->number : 0;
          has_lasting_flask = has_lasting_flask || !entry->flag;
        }
      }
    }
  }

  // Links that touch side by side make one group.
  static int count_link_groups(const Grid<dots_cell>& grid) {
    // Positions are stored as pairs because a pair brings the ordering that std::set needs.
    std::set<std::pair<int, int>> seen;
    int groups = 0;
    for (int i = 0; i < grid.size(); ++i) {
      const CellPos first = grid.position(i);
      // A link opens a new group only if no earlier flood fill has reached it. Links at (0, 0),
      // (0, 1) and (2, 0) make two groups.
      if (!grid[first].holds(dots_type::link) || seen.contains({first.x, first.y})) continue;
      ++groups;
      std::vector<CellPos> todo{first};
      seen.insert({first.x, first.y});
      while (!todo.empty()) {
        const CellPos at = todo.back();
        todo.pop_back();
        for (const CellPos side : {CellPos{1, 0}, CellPos{-1, 0}, CellPos{0, 1}, CellPos{0, -1}}) {
          const dots_cell* cell = grid.find(at + side);
          if (cell && cell->holds(dots_type::link) && seen.insert({(at + side).x, (at + side).y}).second) {
            todo.push_back(at + side);
          }
        }
      }
    }
    return groups;
  }
};

// Of each goal: what can bring it about, and how many the board holds when the refill brings none.
struct GoalSupply {
  int on_board = 0;
  bool is_endless = false;
};

GoalSupply supply_of(goal_key goal, const Level& level, const BoardCount& board) {
  const auto& piles = level.conditions.piles;
  // A pile that is enabled with size 0 brings nothing, so both settings are needed.
  const auto pile_on = [&](pile_key pile) { return piles[pile].is_enabled && piles[pile].size > 0; };
  // goal_color also answers for the pacman colour goals, hence the second test. Those goals reach
  // the default below and get an empty supply.
  if (const auto color = goal_color(goal); color && is_color_goal(goal)) {
    // An enabled colour is endless however few of its dots the board holds; a disabled one has
    // only the board's.
    return {board.colored[*color], level.conditions.is_color_enabled[*color]};
  }
  switch (goal) {
    case goal_key::iceblock: return {board.pieces[dots_type::iceblock]};
    case goal_key::goal_dot: return {board.pieces[dots_type::goal_dot], pile_on(pile_key::goal_dot)};
    // Bugs turn dots to stone, and black fire, which spreads, leaves a stone where it is put out.
    case goal_key::stone:
      return {board.pieces[dots_type::stone], pile_on(pile_key::stone) || pile_on(pile_key::bug) ||
                                                  pile_on(pile_key::black_fire) || board.pieces[dots_type::bug] > 0 ||
                                                  board.pieces[dots_type::black_fire] > 0 ||
                                                  board.pieces[dots_type::black_fire_spawner] > 0};
    case goal_key::charge_bomb: return {board.pieces[dots_type::charge_bomb]};
    // Two flasks that go after one filling, with numbers 4 and 3, supply 7 marks; one lasting
    // flask is enough for any goal.
    case goal_key::flask_dot: return {board.flask_marks, board.has_lasting_flask};
    // A bin drops letters with every hit.
    case goal_key::bin_letter: return {0, board.pieces[dots_type::bin] > 0};
    case goal_key::link: return {board.link_groups};
    case goal_key::lock: return {board.pieces[dots_type::lock]};
    case goal_key::pacman: return {board.pieces[dots_type::pacman]};
    default: break;
  }
  return {};
}

void check_goals(const Level& level, const BoardCount& board, std::vector<std::string>& faults) {
  const auto& goals = level.conditions.goals;
  if (std::ranges::none_of(kGoalKeys, [&](goal_key goal) { return goals[goal] > 0; })) faults.emplace_back("no goal");
  if (level.conditions.max_turns <= 0) faults.emplace_back("no turn budget");
  for (const goal_key goal : kGoalKeys) {
    if (goals[goal] <= 0) continue;
    const GoalSupply supply = supply_of(goal, level, board);
    // Five links wanted with four groups on the board is a fault; with five groups or an endless
    // supply it is not.
    if (supply.is_endless || supply.on_board >= goals[goal]) continue;
    faults.push_back(fmt::format("goal \"{}\" asks for {}, but the board holds {} and the refill brings none",
                                 goal_name(goal), goals[goal], supply.on_board));
  }
}

void check_colors(const Level& level, std::vector<std::string>& faults) {
  const auto colors =
      std::ranges::count_if(kDotsColors, [&](dots_color color) { return level.conditions.is_color_enabled[color]; });
  if (colors < kLeastColors)
    faults.push_back(fmt::format("{} colour{} in play; at least {}", colors, colors == 1 ? "" : "s", kLeastColors));
}

std::string cell_name(CellPos at) { return fmt::format("({}, {})", at.x, at.y); }

void check_chains(const Grid<dots_cell>& grid, std::vector<std::string>& faults) {
  for (int i = 0; i < grid.size(); ++i) {
    const dots_cell& cell = grid[grid.position(i)];
    if (!cell.find_special(dots_type::chain) || cell.holds(dots_type::dot) || cell.holds(dots_type::key)) continue;
    faults.push_back(fmt::format("a chain at {} holds no dot or key", cell_name(grid.position(i))));
  }
}

// Both maps go from a portal's number to the cells where it stands. A set flag on the portal marks
// an entrance.
struct Portals {
  std::map<int, std::vector<CellPos>> entrances;
  std::map<int, std::vector<CellPos>> exits;
};

// A piece that leaves an exit falls down its column, and may land in the next entrance.
bool leads_round(const Portals& portals, int number, std::set<int>& open, std::set<int>& done) {
  // Here done holds numbers already known to reach no ring, and open holds those on the current
  // path. Meeting an open number again closes a ring.
  if (done.contains(number)) return false;
  if (!open.insert(number).second) return true;
  const auto exit = portals.exits.find(number);
  // Without exactly one exit there is no single way on, so the search stops here; check_portals
  // reports the wrong count separately.
  if (exit != portals.exits.end() && exit->second.size() == 1) {
    const CellPos out = exit->second.front();
    for (const auto& [next, cells] : portals.entrances) {
      // From an exit at (2, 1) an entrance at (2, 5) can be reached, but not one at (2, 0) or (3,
      // 5).
      const bool is_below = std::ranges::any_of(cells, [&](CellPos at) { return at.x == out.x && at.y >= out.y; });
      if (is_below && leads_round(portals, next, open, done)) return true;
    }
  }
  // The number leaves the path once all its ways on are explored, or a second route to it would
  // look like a ring.
  open.erase(number);
  done.insert(number);
  return false;
}

void check_portals(const Grid<dots_cell>& grid, std::vector<std::string>& faults) {
  Portals portals;
  for (int i = 0; i < grid.size(); ++i) {
    if (const dots_entry* portal = grid[grid.position(i)].find_special(dots_type::portal)) {
      (portal->flag ? portals.entrances : portals.exits)[portal->number].push_back(grid.position(i));
    }
  }
  for (const auto& [number, cells] : portals.entrances) {
    const auto exit = portals.exits.find(number);
    const std::size_t count = exit == portals.exits.end() ? 0 : exit->second.size();
    if (count != 1) faults.push_back(fmt::format("portal {} has {} exits, not one", number, count));
  }
  // Shared by all starting points, so that a portal cleared once is not searched again, whereas
  // open starts afresh with each.
  std::set<int> done;
  for (const auto& [number, cells] : portals.entrances) {
    std::set<int> open;
    if (leads_round(portals, number, open, done)) {
      faults.push_back(fmt::format("portal {} leads round in a ring", number));
      // One ring is enough to report; further starting points could lead into the same one.
      break;
    }
  }
}

void check_keys(const Level& level, const BoardCount& board, std::vector<std::string>& faults) {
  const Pile& key_pile = level.conditions.piles[pile_key::key];
  const int locks = board.pieces[dots_type::lock];
  const int keys = board.pieces[dots_type::key];
  // Three locks and two keys are a fault unless the key pile is in use. Keys inside gravity boxes
  // are among those counted.
  if (locks > keys && !(key_pile.is_enabled && key_pile.size > 0)) {
    faults.push_back(fmt::format("{} locks, but only {} keys and none from the refill", locks, keys));
  }
}

}  // namespace

std::vector<std::string> level_faults(const Level& level) {
  std::vector<std::string> faults;
  const BoardCount board(level.grid);
  check_goals(level, board, faults);
  check_colors(level, faults);
  check_chains(level.grid, faults);
  check_portals(level.grid, faults);
  check_keys(level, board, faults);
  return faults;
}

}  // namespace puzzle
