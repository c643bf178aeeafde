#pragma once

#include <optional>
#include <string_view>

#include "runtime/geometry.h"

// The parts of the reward tab's picture.
namespace economy {

runtime::Vec2 wheel_centre();
runtime::Rect spin_button_box();

void draw_wheel(std::optional<int> lit_sector);

// One of these stands in the hub.
void draw_spin_button(double scale);
void draw_dimmed_spin_button();
void draw_hub_prize(int sector, double scale, double alpha);
void draw_hub_countdown(double alpha);

// Under the wheel.
void draw_wheel_description(std::string_view key);
void draw_unlocked_boosters();

}  // namespace economy
