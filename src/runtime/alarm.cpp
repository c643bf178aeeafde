#include "runtime/alarm.h"

#include <algorithm>
#include <cmath>

#include "runtime/maths.h"
#include "runtime/world.h"

namespace runtime {
namespace {
// More than a year of play; it keeps a wild count from a damaged file within an int.
constexpr double kMostFrames = 2e9;
}  // namespace

Alarm::Alarm(Object& owner, std::function<void()> handler) : handler_(std::move(handler)) {
  owner.alarms_.push_back(this);
}

void Alarm::arm(double frames) {
  due_frame_ = World::current().frame() + std::llround(std::clamp(frames, 1.0, kMostFrames));
}

void Alarm::arm_seconds(double seconds) { arm(seconds * kFramesPerSecond); }

int Alarm::frames_left() const { return due_frame_ ? static_cast<int>(*due_frame_ - World::current().frame()) : 0; }

void Alarm::fire_if_due(std::int64_t frame) {
  if (!due_frame_ || *due_frame_ > frame) return;
  due_frame_.reset();
  if (handler_) handler_();
}

}  // namespace runtime
