#include "runtime/world.h"

#include <algorithm>
#include <atomic>

#include "runtime/alarm.h"
#include "runtime/diagnostics.h"
#include "runtime/engine.h"
#include "runtime/running_object.h"

namespace runtime {
namespace {
// The program's one mutable static: it spares every free function of the game a context argument.
thread_local World* current_world = nullptr;
}  // namespace

World::World(Engine& engine) : engine_(engine), previous_(std::exchange(current_world, this)) {}

World::~World() {
  instances_.clear();
  states_.clear();
  current_world = previous_;
}

World& World::current() {
  if (!current_world) throw Error("no game is running");
  return *current_world;
}

bool World::has_current() { return current_world != nullptr; }

void World::move_to_this_thread() {
  if (current_world && current_world != this) throw Error("this thread runs another game");
  current_world = this;
}

void World::adopt(std::unique_ptr<Object> instance) {
  Object& adopted = *instances_.emplace_back(std::move(instance));
  adopted.birth_frame_ = frame_;
  is_order_stale_ = true;
  for (const auto& index : indexes_) {
    if (void* member = index ? index->cast(&adopted) : nullptr) index->members.push_back(member);
  }
  const Running running(*this, adopted);
  adopted.on_create();
}

void World::remove(Object& instance) {
  for (const auto& index : indexes_) {
    if (!index || index->members.empty()) continue;
    if (void* member = index->cast(&instance)) std::erase(index->members, member);
  }
}

std::size_t World::next_type_slot() {
  // Worlds may start on more than one thread.
  static std::atomic<std::size_t> next{0};
  return next++;
}

// An index is built when its type is first asked for and kept up to date from then on.
const std::vector<void*>& World::add_index(std::size_t slot, Cast cast) {
  if (slot >= indexes_.size()) indexes_.resize(slot + 1);
  indexes_[slot] = std::make_unique<Index>(Index{cast, {}});
  std::vector<void*>& members = indexes_[slot]->members;
  for (const auto& instance : instances_) {
    if (void* member = instance->is_alive() ? cast(instance.get()) : nullptr) members.push_back(member);
  }
  return members;
}

// A state whose making made the same state first keeps that one, as a map would.
void* World::add_state(std::size_t slot, std::shared_ptr<void> state) {
  if (slot >= states_.size()) states_.resize(slot + 1);
  if (!states_[slot]) states_[slot] = std::move(state);
  return states_[slot].get();
}

template <class Event>
void World::for_each_stepping(Event event) {
  // By position, since events create instances; the newborn stand at the end.
  for (std::size_t i = 0; i < instances_.size() && instances_[i]->birth_frame_ < frame_; ++i) {
    const Running running(*this, *instances_[i]);
    if (instances_[i]->is_alive()) event(*instances_[i]);
  }
}

void World::run_gestures() {
  const Gestures gestures = engine_.game_input().gestures;
  const auto send = [this](const auto& gesture, auto event) {
    if (gesture) for_each_stepping([&](Object& instance) { (instance.*event)(*gesture); });
  };
  send(gestures.drag_start, &Object::on_drag_start);
  send(gestures.drag, &Object::on_drag);
  send(gestures.drag_end, &Object::on_drag_end);
  send(gestures.pinch, &Object::on_pinch);
  send(gestures.pinch_end, &Object::on_pinch_end);
}

void World::run_steps() {
  for_each_stepping([](Object& instance) { instance.on_begin_step(); });
  for_each_stepping([this](Object& instance) {
    for (Alarm* alarm : instance.alarms_) {
      if (instance.is_alive()) alarm->fire_if_due(frame_);
    }
  });
  for_each_stepping([](Object& instance) { instance.on_step(); });
  for_each_stepping([](Object& instance) { instance.on_end_step(); });
}

void World::draw_by_depth(void (Object::*event)()) {
  for (Object* instance : draw_order_) {
    const Running running(*this, *instance);
    if (instance->is_alive() && instance->visible) (instance->*event)();
  }
}

void World::sort_by_depth() {
  // Depths seldom change, and seeing that none has costs less than sorting anew.
  const auto depth_of = [](const auto& instance) { return instance->depth; };
  if (!is_order_stale_ && std::ranges::equal(instances_, sorted_depths_, {}, depth_of)) return;
  draw_order_.clear();
  sorted_depths_.clear();
  for (const auto& instance : instances_) {
    draw_order_.push_back(instance.get());
    sorted_depths_.push_back(instance->depth);
  }
  std::ranges::stable_sort(draw_order_, std::greater{}, &Object::depth);
  is_order_stale_ = false;
}

void World::run_draw() {
  sort_by_depth();
  draw_by_depth(&Object::on_draw);
  draw_by_depth(&Object::on_after_draw);
}

void World::run_draw_gui() {
  sort_by_depth();
  draw_by_depth(&Object::on_draw_gui);
}

void World::end_frame() {
  if (std::erase_if(instances_, [](const auto& instance) { return !instance->is_alive(); }) > 0) is_order_stale_ = true;
}

}  // namespace runtime
