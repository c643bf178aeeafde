#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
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

  void adopt(std::unique_ptr<Object> instance);
  void remove(Object& instance);

  // The living instances of a class, a base class or a mark, oldest first; each entry is a T*.
  template <class T>
  const std::vector<void*>& instances_of() {
    return index(&kTypeKey<T>, [](Object* instance) -> void* { return dynamic_cast<T*>(instance); });
  }

  template <class T>
  T& state() {
    void* existing = find_state(&kTypeKey<T>);
    return *static_cast<T*>(existing ? existing : add_state(&kTypeKey<T>, std::make_shared<T>()));
  }

  // The phases of a frame, which the engine runs in this order.
  void begin_frame() { ++frame_; }
  void run_gestures();
  void run_steps();
  void run_draw();
  void run_draw_gui();
  void end_frame();

 private:
  using Cast = void* (*)(Object*);
  struct Index {
    Cast cast;
    std::vector<void*> members;
  };

  // Its address stands for the type.
  template <class T>
  static constexpr char kTypeKey = 0;

  const std::vector<void*>& index(const void* key, Cast cast);
  void* find_state(const void* key) const;
  void* add_state(const void* key, std::shared_ptr<void> state);
  template <class Event>
  void for_each_stepping(Event event);
  void sort_by_depth();
  void draw_by_depth(void (Object::*event)());

  Engine& engine_;
  World* previous_;
  std::int64_t frame_ = 0;
  std::unordered_map<const void*, std::shared_ptr<void>> states_;
  std::unordered_map<const void*, Index> indexes_;
  std::vector<std::unique_ptr<Object>> instances_;
  std::vector<Object*> draw_order_;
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
