#pragma once

#include <concepts>
#include <memory>

#include "runtime/object.h"

namespace runtime {

[[noreturn]] void throw_dead_reference();

// A weak reference to an instance: false from the moment the instance is destroyed. Keep these in fields;
// plain pointers and references are good only until the frame ends.
template <class T>
class Ref {
 public:
  Ref() = default;
  // NOLINTBEGIN(google-explicit-constructor): a reference converts as freely as a pointer does.
  Ref(T& instance) : Ref(&instance) {}
  Ref(T* instance) : alive_(instance ? instance->alive_ : nullptr), instance_(instance) {}
  template <class Derived>
  requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.get()) {}
  // NOLINTEND(google-explicit-constructor)

  T* get() const { return alive_ && *alive_ ? instance_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) throw_dead_reference();
    return *instance_;
  }

  // Destroys the instance if there still is one.
  void destroy() const {
    if (*this) instance_->destroy();
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  std::shared_ptr<const bool> alive_;
  T* instance_ = nullptr;
};

}  // namespace runtime
