#pragma once

#include <string>

namespace runtime {

// A library loaded when it is first needed rather than linked to every start of the program, for one that brings
// many others with it and that many runs never use. It stays loaded to the end: such libraries set up state for
// the whole process that cannot be taken down safely.
class SharedLibrary {
 public:
  // Throws an Error if the library does not load.
  explicit SharedLibrary(std::string soname);

  // Throws an Error if the library lacks the function.
  template <class Function>
  void look_up(Function& function, const char* name) const {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): a looked-up symbol is only an address.
    function = reinterpret_cast<Function>(address_of(name));
  }

 private:
  void* address_of(const char* name) const;

  std::string soname_;
  void* handle_;
};

}  // namespace runtime
