/*
 * Turns a board entry into the object that plays it. dots_piece_create picks the class by the
 * entry's type, and make creates it at the depth that the class declares. The whole setup goes on
 * to the constructor, which takes from it what its kind needs, such as the group of a gate or the
 * direction of a portal.
 */
#include "puzzle/pieces/factory.h"

#include <fmt/core.h>

#include "puzzle/board/dot.h"
#include "puzzle/pieces/bin.h"
#include "puzzle/pieces/blocks.h"
#include "puzzle/pieces/bomb.h"
#include "puzzle/pieces/bug.h"
#include "puzzle/pieces/cell_layers.h"
#include "puzzle/pieces/chain.h"
#include "puzzle/pieces/charge_bomb.h"
#include "puzzle/pieces/fire.h"
#include "puzzle/pieces/flask.h"
#include "puzzle/pieces/gate.h"
#include "puzzle/pieces/goal_dot.h"
#include "puzzle/pieces/gravity_box.h"
#include "puzzle/pieces/key_and_lock.h"
#include "puzzle/pieces/link.h"
#include "puzzle/pieces/pacman.h"
#include "puzzle/pieces/stone.h"
#include "runtime/diagnostics.h"
#include "runtime/world.h"

namespace puzzle {
using namespace runtime;
namespace {

// T needs a kDepth, its own or inherited as with the fires, and a constructor that takes the
// setup. Returning the base type lets every case of the switch share one result.
template <class T>
Piece& make(const PieceSetup& setup) {
  return create<T>(T::kDepth, setup);
}

}  // namespace

Piece& dots_piece_create(const PieceSetup& setup) {
  // There is no default case, so a compiler that warns of unhandled enumerators will point here
  // when a type is added.
  switch (setup.entry.type) {
    case dots_type::dot: return make<o_dots_dot>(setup);
    case dots_type::iceblock: return make<o_dots_iceblock>(setup);
    case dots_type::portal: return make<o_dots_portal>(setup);
    case dots_type::bomb: return make<o_dots_bomb>(setup);
    case dots_type::bomb_block: return make<o_dots_bomb_block>(setup);
    case dots_type::link: return make<o_dots_link>(setup);
    case dots_type::goal_dot: return make<o_dots_goal_dot>(setup);
    case dots_type::color_block: return make<o_dots_color_block>(setup);
    case dots_type::turn_block: return make<o_dots_turn_block>(setup);
    case dots_type::fire: return make<o_dots_fire_2>(setup);
    case dots_type::chain: return make<o_dots_chain>(setup);
    case dots_type::stone: return make<o_dots_stone>(setup);
    case dots_type::gravity_box: return make<o_dots_gravity_box>(setup);
    // The same class as powder under another name: both are FloorPatch, so only the type in the
    // setup tells them apart.
    case dots_type::dead_pixel: return make<o_dots_dead_pixel>(setup);
    case dots_type::twin_block: return make<o_dots_twin_block>(setup);
    case dots_type::black_fire: return make<o_dots_black_fire>(setup);
    case dots_type::charge_bomb: return make<o_dots_charge_bomb>(setup);
    // One class serves both spawners and chooses its art by type when it draws.
    case dots_type::fire_spawner:
    case dots_type::black_fire_spawner: return make<o_dots_fire_spawner>(setup);
    case dots_type::pacman: return make<o_dots_pacman>(setup);
    case dots_type::powder: return make<o_dots_powder>(setup);
    case dots_type::gate: return make<o_dots_gate>(setup);
    case dots_type::flask: return make<o_dots_flask>(setup);
    case dots_type::bin: return make<o_dots_bin>(setup);
    case dots_type::bug: return make<o_dots_bug>(setup);
    case dots_type::lock: return make<o_dots_lock>(setup);
    case dots_type::key: return make<o_dots_key>(setup);
    // These types have no object of their own to stand in a cell, so they leave the switch and end
    // in the error below, as would a number outside the enumeration.
    case dots_type::space:
    case dots_type::flask_dot:
    case dots_type::bin_letter: break;
  }
  throw Error(fmt::format("No piece has type {}", static_cast<int>(setup.entry.type)));
}

}  // namespace puzzle
