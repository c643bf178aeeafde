#include "economy/wheel/running_light.h"

#include <cmath>

#include "runtime/maths.h"
#include "runtime/random.h"

namespace economy {
using namespace runtime;

namespace {

constexpr double kTurn = 360;
// Degrees a frame.
constexpr double kFullSpeed = 16;
constexpr int kFullSpeedFrames = 3 * kFramesPerSecond;
constexpr int kFewestBrakingTurns = 2;
constexpr int kMostBrakingTurns = 3;

// The way forwards from one angle to another, less than a turn.
double reward_calc_angle(double reward_angle, double wheel_angle) {
  const double difference = std::fmod(reward_angle - wheel_angle, kTurn);
  return difference < 0 ? difference + kTurn : difference;
}

}  // namespace

void RunningLight::start(int target_sector) {
  target_angle_ = target_sector * kSectorDegrees;
  full_speed_frames_ = kFullSpeedFrames;
  stop_acceleration_.reset();
}

bool RunningLight::advance() {
  wheel_angle_ = std::fmod(wheel_angle_ + speed_, kTurn);
  if (full_speed_frames_ > 0) {
    --full_speed_frames_;
    speed_ = kFullSpeed;
    return true;
  }
  if (!stop_acceleration_) stop_acceleration_ = braking_to_target();
  if (speed_ <= 0) {
    speed_ = 0;
    return false;
  }
  speed_ -= *stop_acceleration_;
  return true;
}

// Half a frame's way is added because the speed falls in steps, not smoothly.
double RunningLight::braking_to_target() const {
  const double way =
      reward_calc_angle(target_angle_, wheel_angle_) + kTurn * chance().integer(kFewestBrakingTurns, kMostBrakingTurns);
  return speed_ * speed_ / (2 * (way + speed_ / 2));
}

int RunningLight::lit_sector() const {
  return static_cast<int>(round_to_int(wheel_angle_ + kSectorDegrees / 2) / kSectorDegrees) % kSectorCount;
}

}  // namespace economy
