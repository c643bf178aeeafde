#pragma once

#include <string>
#include <string_view>

namespace localisation {

// The whole text of a node that shows nothing.
inline constexpr std::string_view kPassText = "PASS";

// A node's text in the current language, or "" when the table has none and the node's own text is to be shown.
// A pass-through node, known by its own text, stays one whatever the table holds.
std::string language_plot_get_string(std::string_view tab_name, int node_id, std::string_view own_text = {});

}  // namespace localisation
