#include "runtime/running_object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <utility>

#include "runtime/world.h"

namespace runtime {
namespace {

struct RunningInstance {
  const Object* instance = nullptr;
};

}  // namespace

Running::Running(const Object& instance)
    : current_(state<RunningInstance>().instance), previous_(std::exchange(current_, &instance)) {}

Running::~Running() { current_ = previous_; }

std::string running_object_name() {
  const Object* instance = state<RunningInstance>().instance;
  if (!instance) return "game";
  const char* const mangled = typeid(*instance).name();
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                        std::free);
  const std::string name = readable ? readable.get() : mangled;
  return name.substr(name.rfind(':') + 1);
}

}  // namespace runtime
