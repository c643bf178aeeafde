#include "puzzle/pieces/factory.h"

#include <fmt/core.h>

#include "puzzle/board/dot.h"
#include "runtime/diagnostics.h"
#include "runtime/world.h"

namespace puzzle {
using namespace runtime;
namespace {

template <class T>
Piece& make(const PieceSetup& setup) {
  return create<T>(T::kDepth, setup);
}

}  // namespace

Piece& dots_piece_create(const PieceSetup& setup) {
  switch (setup.entry.type) {
    case dots_type::dot: return make<o_dots_dot>(setup);
    default: throw Error(fmt::format("No piece has type {}", static_cast<int>(setup.entry.type)));
  }
}

}  // namespace puzzle
