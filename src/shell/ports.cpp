/*
 * Gives access to the Ports object that the runtime's state holds.
 */
#include "shell/ports.h"

#include "runtime/world.h"

namespace shell {

Ports& ports() { return runtime::state<Ports>(); }

}  // namespace shell
