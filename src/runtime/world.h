#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/object.h"

namespace runtime {

class Engine;

// One run of the game: its instances and every module's state. A restart is a new world.
// Game code uses the free functions below, which work on the current world.
class World {
 public:
  // Becomes the current world of this thread for as long as it lives.
  explicit World(Engine& engine);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  static World& current();
  static bool has_current();
  // Makes this the current world of the calling thread, which has none of its own: a world booted on a worker
  // thread is handed over so. The thread that made it must not run it any more.
  void move_to_this_thread();

  Engine& engine() const { return engine_; }
  std::int64_t frame() const { return frame_; }
  // The instance whose event is running; null between events.
  const Object* running() const { return running_; }

  void adopt(std::unique_ptr<Object> instance);
  void remove(Object& instance);

  // The living instances of a class, a base class or a mark, oldest first; each entry is a T*.
  template <class T>
  const std::vector<void*>& instances_of() {
    const std::size_t slot = type_slot<T>();
    if (slot < indexes_.size() && indexes_[slot]) return indexes_[slot]->members;
    return add_index(slot, [](Object* instance) -> void* { return dynamic_cast<T*>(instance); });
  }

  template <class T>
  T& state() {
    const std::size_t slot = type_slot<T>();
    if (slot < states_.size() && states_[slot]) return *static_cast<T*>(states_[slot].get());
    return *static_cast<T*>(add_state(slot, std::make_shared<T>()));
  }

  // The phases of a frame, which the engine runs in this order.
  void begin_frame() { ++frame_; }
  void run_gestures();
  void run_steps();
  void run_draw();
  void run_draw_gui();
  void end_frame();

 private:
  friend class Running;
  using Cast = void* (*)(Object*);
  struct Index {
    Cast cast;
    std::vector<void*> members;
  };

  // Module states and instance indexes are looked up in nearly every call of the game, so each type gets a small
  // number of its own, the same in every world, and they are found by position rather than by hashing.
  static std::size_t next_type_slot();
  template <class T>
  static std::size_t type_slot() {
    static const std::size_t slot = next_type_slot();
    return slot;
  }

  const std::vector<void*>& add_index(std::size_t slot, Cast cast);
  void* add_state(std::size_t slot, std::shared_ptr<void> state);
  template <class Event>
  void for_each_stepping(Event event);
  void sort_by_depth();
  void draw_by_depth(void (Object::*event)());

  Engine& engine_;
  World* previous_;
  std::int64_t frame_ = 0;
  const Object* running_ = nullptr;
  std::vector<std::shared_ptr<void>> states_;
  // Held apart so that the members a caller holds stay put when another index is added.
  std::vector<std::unique_ptr<Index>> indexes_;
  std::vector<std::unique_ptr<Object>> instances_;
  // By depth, deepest first, and the depths of `instances_` it was sorted by; stale once instances come or go.
  std::vector<Object*> draw_order_;
  std::vector<int> sorted_depths_;
  bool is_order_stale_ = true;
};

// Makes an instance and runs its on_create at once. It first steps in the next frame.
template <class T, class... Args>
T& create(int depth, Args&&... args) {
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T& instance = *owned;
  instance.depth = depth;
  World::current().adopt(std::move(owned));
  return instance;
}

// The oldest living instance of a class, a base class or a mark; null when there is none.
template <class T>
T* find() {
  const auto& members = World::current().instances_of<T>();
  return members.empty() ? nullptr : static_cast<T*>(members.front());
}

template <class T>
bool exists() {
  return find<T>() != nullptr;
}

template <class T>
int count() {
  return static_cast<int>(World::current().instances_of<T>().size());
}

// A snapshot, oldest first: the loop over it may create and destroy.
template <class T>
std::vector<T*> all() {
  const auto& members = World::current().instances_of<T>();
  std::vector<T*> snapshot;
  snapshot.reserve(members.size());
  for (void* member : members) snapshot.push_back(static_cast<T*>(member));
  return snapshot;
}

// Visits the instances that exist now, passing over those that an earlier visit destroyed.
template <class T, class Visit>
void for_each(Visit visit) {
  for (T* instance : all<T>()) {
    if (dynamic_cast<const Object*>(instance)->is_alive()) visit(*instance);
  }
}

template <class T>
void destroy_all() {
  for_each<T>([](T& instance) { dynamic_cast<Object&>(instance).destroy(); });
}

// A module's state: one default-constructed T for each world, made on first use.
template <class T>
T& state() {
  return World::current().state<T>();
}

// Both take effect when the frame ends; no destroy event runs for them.
void game_restart();
void game_end();

}  // namespace runtime
