#pragma once

#include <map>
#include <string>
#include <string_view>

#include "localisation/table_format.h"

namespace localisation {

// What a language switch installs. For this folder's own use.
struct CurrentLanguage {
  std::string_view code;
  StoryTable map_of_translated_plot;
  InterfaceTable map_of_translated_interface;
  // Finished results of look-ups without values.
  std::map<std::string, std::string, std::less<>> map_of_buffer_translated_interface;
};

CurrentLanguage& current_language();

}  // namespace localisation
