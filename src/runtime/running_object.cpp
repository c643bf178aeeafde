/*
 * Names the class of the instance whose event is running, from its dynamic type.
 */
#include "runtime/running_object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace runtime {

std::string running_object_name() {
  const Object* instance = World::has_current() ? World::current().running() : nullptr;
  if (!instance) return "game";
  const char* const mangled = typeid(*instance).name();
  // The demangler allocates with malloc, hence free; if it fails, the mangled name serves.
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                        std::free);
  const std::string name = readable ? readable.get() : mangled;
  return name.substr(name.rfind(':') + 1);
}

}  // namespace runtime
