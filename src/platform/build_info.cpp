#include "platform/build_info.h"

namespace platform {

std::string_view game_version() { return QUENDREL_VERSION; }

std::string_view build_date() { return QUENDREL_BUILD_DATE; }

std::string_view shipped_data_folder() { return QUENDREL_DATA_FOLDER; }

}  // namespace platform
