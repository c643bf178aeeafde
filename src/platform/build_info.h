#pragma once

#include <string_view>

namespace platform {

// "1.254.536".
std::string_view game_version();
// "YYYY-MM-DD HH:MM:SS", in UTC.
std::string_view build_date();
// The "data" folder that came with the game.
std::string_view shipped_data_folder();

}  // namespace platform
