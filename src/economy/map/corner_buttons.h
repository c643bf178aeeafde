#pragma once

// The top corners of the level map: a coin for a video on the left, the open sale or offer on the right.
namespace economy {

void step_corner_buttons();
void draw_corner_buttons(bool takes_input);

}  // namespace economy
