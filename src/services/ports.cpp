/*
 * Hands out the shared Ports record that the runtime keeps as state.
 */
#include "services/ports.h"

#include "runtime/world.h"

namespace services {

Ports& ports() { return runtime::state<Ports>(); }

}  // namespace services
