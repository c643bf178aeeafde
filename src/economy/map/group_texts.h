/*
 * Builds the text keys for a group's name and goal from its index plus 1, so group 0 uses
 * "%level_list_1_caption%" and "%level_list_1_goal%".
 */
#pragma once

#include <string>

#include "localisation/interface_text.h"

// The texts count the groups from 1.
namespace economy {

inline std::string level_group_name(int group) {
  return localisation::language_interface_get_string("%level_list_" + std::to_string(group + 1) + "_caption%");
}

inline std::string level_group_goal(int group) {
  return localisation::language_interface_get_string("%level_list_" + std::to_string(group + 1) + "_goal%");
}

}  // namespace economy
