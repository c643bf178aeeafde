/*
 * Opens a library by name and finds its functions, turning a failure of either into an Error.
 */
#include "runtime/shared_library.h"

#include <dlfcn.h>

#include "runtime/diagnostics.h"

namespace runtime {

// RTLD_NOW makes unresolved symbols fail here instead of at a later call.
SharedLibrary::SharedLibrary(std::string soname)
    : soname_(std::move(soname)), handle_(dlopen(soname_.c_str(), RTLD_NOW | RTLD_LOCAL)) {
  if (!handle_) throw Error(std::string("a library does not load: ") + dlerror());
}

void* SharedLibrary::address_of(const char* name) const {
  void* address = dlsym(handle_, name);
  if (!address) throw Error(soname_ + ": " + name + " is missing");
  return address;
}

}  // namespace runtime
