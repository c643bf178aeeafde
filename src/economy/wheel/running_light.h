#pragma once

#include <optional>

#include "economy/wheel/prizes.h"

namespace economy {

inline constexpr double kSectorDegrees = 360.0 / kSectorCount;

// The light that runs round the wheel: at full speed for a while, then slowing evenly onto a chosen sector.
class RunningLight {
 public:
  // From wherever it stands.
  void start(int target_sector);
  // One frame. False once it has come to rest.
  bool advance();

  int lit_sector() const;

 private:
  double braking_to_target() const;

  // Clockwise from the middle of sector 0.
  double wheel_angle_ = 0;
  double target_angle_ = 0;
  double speed_ = 0;
  int full_speed_frames_ = 0;
  std::optional<double> stop_acceleration_;
};

}  // namespace economy
