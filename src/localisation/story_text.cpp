/*
 * Finds a story node's text by tab and index in the current language; the pass marker comes back
 * untranslated, and an unknown tab or index gives an empty text.
 */
#include "localisation/story_text.h"

#include "localisation/current_language.h"

namespace localisation {

std::string language_plot_get_string(std::string_view tab_name, int node_id, std::string_view own_text) {
  if (own_text == kPassText) return std::string(kPassText);
  const StoryTable& table = current_language().map_of_translated_plot;
  const auto tab = table.find(tab_name);
  if (tab == table.end() || node_id < 0 || node_id >= std::ssize(tab->second)) return "";
  return tab->second[static_cast<std::size_t>(node_id)];
}

}  // namespace localisation
