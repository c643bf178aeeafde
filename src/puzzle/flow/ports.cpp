/*
 * Gives out the Ports object that the runtime's state keeps for that type.
 */
#include "puzzle/flow/ports.h"

#include "runtime/world.h"

namespace puzzle {

Ports& ports() { return runtime::state<Ports>(); }

}  // namespace puzzle
