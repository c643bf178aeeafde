/*
 * Ends an instance's life; the shared flag falls before on_destroy runs, so destroying it again
 * from there returns at once.
 */
#include "runtime/object.h"

#include "runtime/diagnostics.h"
#include "runtime/ref.h"
#include "runtime/world.h"

namespace runtime {

Object::~Object() { *alive_ = false; }

void Object::destroy() {
  if (!is_alive()) return;
  *alive_ = false;
  World::current().remove(*this);
  on_destroy();
}

void throw_dead_reference() { throw Error("a destroyed instance was used"); }

}  // namespace runtime
