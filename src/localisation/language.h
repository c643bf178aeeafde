#pragma once

#include <array>
#include <string>
#include <string_view>

#include "localisation/table_format.h"

namespace localisation {

// The "language" setting is an index into these two.
inline constexpr std::array<std::string_view, 7> language_codes{"en", "ru", "de", "fr", "es", "it", "pt"};
inline constexpr std::array<std::string_view, 7> language_captions{
    "English", "Русский", "Deutsch", "Français", "Español", "Italiano", "Português (Brazil)"};

// Installs the language's story and interface tables, read anew, and returns the code set: "en" for any code
// but the seven. It does not store the choice.
std::string_view language_set_by_language_code(std::string_view code);
// An index outside the list becomes 0, which is then saved.
void settings_apply_language(int index);

// "" and 0 before the first switch.
std::string_view language_get_language_code();
int language_get_index();

// A language's tables, read from the data folders. A missing file and bad lines are reported and left out.
InterfaceTable language_interface_locale(std::string_view code);
StoryTable language_plot_locale(std::string_view code);
std::string interface_table_file(std::string_view code);
std::string story_table_file(std::string_view code);

}  // namespace localisation
