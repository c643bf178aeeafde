#pragma once

#include <optional>

#include "shell/menu.h"

namespace shell {

// The tab under the point. The strip over the bottom inset takes no touches.
std::optional<Menu> tab_at(runtime::Vec2 point);
void draw_tab_bar(Menu open_menu);

}  // namespace shell
