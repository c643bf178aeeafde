/*
 * Text helpers for the level browser: the description of a level, the match of a name against the
 * search text, and the editing of a typed line.
 */
#include <fmt/core.h>

#include <algorithm>

#include "core/to_text.h"
#include "tools/level_editor/level_editor.h"
#include "tools/level_editor/save_manager.h"

namespace tools {
using namespace puzzle;

std::string browser_row_text(const Level& level) {
  // Indexed by the colour's enum value, so the order must follow the enum.
  constexpr std::string_view kColorNames[] = {"Red", "Green", "Blue", "Yellow", "Purple"};
  std::string text = (level.save_time.empty() ? std::string("unknown time") : level.save_time) + "\nGoals:\n";
  for (const dots_color color : kDotsColors) {
    const int goal = level.conditions.goals[color_goal(color)];
    if (goal > 0) text += fmt::format("{} : {}\n", kColorNames[static_cast<int>(color)], core::to_text(goal));
  }
  return text + fmt::format("Max turns: {}\n", core::to_text(level.conditions.max_turns));
}

// Only the shared length is compared: the search 12 finds 123 but also 1, and an empty search
// finds every name.
bool is_search_match(std::string_view name, std::string_view search) {
  const std::size_t shorter = std::min(name.size(), search.size());
  return name.substr(0, shorter) == search.substr(0, shorter);
}

// Clearing comes first, then the input is applied in order, so typing a, backspace, b adds just b.
std::string edit_typed_text(std::string text, std::string_view typed, bool is_cleared) {
  if (is_cleared) text.clear();
  for (const char c : typed) {
    // Such as Ctrl+C's request to copy.
    if (c != '\b' && static_cast<unsigned char>(c) < ' ') continue;
    if (c != '\b') {
      text += c;
      continue;
    }
    // A whole character of UTF-8 goes, with its continuation bytes.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0U) == 0x80U) text.pop_back();
    if (!text.empty()) text.pop_back();
  }
  return text;
}

}  // namespace tools
