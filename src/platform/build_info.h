#pragma once

#include <string_view>

namespace platform {

// "1.254.536".
std::string_view game_version();
// "YYYY-MM-DD HH:MM:SS", in UTC.
std::string_view build_date();
// The "data" folder that came with the game: the source tree's for the game in its build folder, and the one
// installed beside it for an installed game.
std::string_view shipped_data_folder();

}  // namespace platform
