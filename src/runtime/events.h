#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "runtime/running_object.h"
#include "runtime/world.h"

namespace runtime {

// An object hears the asynchronous events of a type by also deriving from its listener:
//   class o_time_controller : public Object, public Listener<HttpAnswer>
template <class Event>
class Listener {
 public:
  virtual void on_event(const Event& event) = 0;

 protected:
  ~Listener() = default;
};

// Events wait here until the start of the next frame, when every listener sees each of them.
class EventQueue {
 public:
  template <class Event>
  void post(Event event) {
    pending_.emplace_back([event = std::move(event)] {
      for_each<Listener<Event>>([&](Listener<Event>& listener) {
        const Running running(dynamic_cast<const Object&>(listener));
        listener.on_event(event);
      });
    });
  }

  void deliver() {
    for (const auto& delivery : std::exchange(pending_, {})) delivery();
  }

 private:
  std::vector<std::function<void()>> pending_;
};

}  // namespace runtime
