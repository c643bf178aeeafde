#pragma once

#include "runtime/color.h"

// The colours that the editor's screens share.
namespace tools {

inline constexpr runtime::Color kEditorGray{128, 128, 128};

// Behind the main screen and the level browser; the Gray switch darkens it, to judge pieces on a dull ground.
void draw_editor_background(bool is_gray);

}  // namespace tools
