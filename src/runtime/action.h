#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "runtime/ref.h"

namespace runtime {

// A deferred call, as kept by buttons, pop-up choices and slides. It never captures a bare `this`.
class Action {
 public:
  // Does nothing.
  Action() = default;

  // A free function, or a closure that holds only values and Refs. It always runs.
  template <std::invocable Function>
  requires(!std::same_as<Function, Action>) Action(Function function)  // NOLINT(google-explicit-constructor)
      : call_(std::move(function)) {}

  // A method of the owner, or a closure that takes the owner. It is skipped once the owner is gone.
  template <std::derived_from<Object> Owner, std::invocable<Owner&> Method>
  Action(Owner& owner, Method method)
      : call_([weak = Ref<Owner>(owner), method = std::move(method)] {
          if (weak) std::invoke(method, *weak);
        }) {}

  void operator()() const {
    // A copy runs, since the call may well replace the action that holds it.
    if (const auto call = call_) call();
  }
  explicit operator bool() const { return static_cast<bool>(call_); }

 private:
  std::function<void()> call_;
};

}  // namespace runtime
