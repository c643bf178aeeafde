/*
 * Goes through the plot database tab by tab and by node id to write two flat exports and to find
 * the messages that a story table lacks. Each picks its nodes differently: the dump takes every
 * message, the flat export those that pass `is_text_message`, and the check passes over messages
 * with a media tag.
 */
#include "tools/dialogue/plot_exports.h"

#include "core/debug.h"
#include "story/plot_database.h"
#include "tools/dialogue/plot_rows.h"
#include "tools/tool.h"

namespace tools {
namespace {

constexpr std::string_view kDialogsFile = "dialogs.txt";
constexpr std::string_view kFlatExportFile = "stupid_plot_export.csv";

// The order of the tests matters: null and range come before the index, and a negative id never
// reaches the cast. A list of five covers ids 0 to 4, so id 5 lacks its text.
bool lacks_text(const std::vector<std::string>* texts, int id) {
  return !texts || id < 0 || id >= std::ssize(*texts) || (*texts)[static_cast<std::size_t>(id)].empty();
}

}  // namespace

WrittenFile kivra_export_all_dialogs() {
  std::vector<std::string> texts;
  for (const story::PlotTab& tab : story::plot_database().tabs) {
    for (const story::PlotNode* node : tab.nodes_by_id()) {
      if (node->is_message()) texts.push_back(node->text);
    }
  }
  core::log("DIALOGS COUNT: ", std::ssize(texts));
  std::string dump;
  // A text with line breaks of its own takes several lines, so the file can have more lines than
  // the count returned.
  for (const std::string& text : texts) dump += text + '\n';
  return {write_tool_file(kDialogsFile, dump), static_cast<int>(texts.size())};
}

WrittenFile kivra_stupid_process_plot() {
  std::string rows;
  int count = 0;
  for (const story::PlotTab& tab : story::plot_database().tabs) {
    core::log("Обрабатываем таб", tab.name());
    for (const story::PlotNode* node : tab.nodes_by_id()) {
      if (!is_text_message(*node)) continue;
      rows += kivra_prepare_string_for_save(*node) + '\n';
      ++count;
    }
  }
  return {write_tool_file(kFlatExportFile, rows), count};
}

std::vector<MissingText> kivra_check_missing_topics(const localisation::StoryTable& table) {
  std::vector<MissingText> missing;
  for (const story::PlotTab& tab : story::plot_database().tabs) {
    core::log("Обрабатываем таб", tab.name());
    const auto found = table.find(tab.name());
    // Null for a tab that the table does not have; each of its messages without a media tag is
    // then missing.
    const std::vector<std::string>* texts = found == table.end() ? nullptr : &found->second;
    for (const story::PlotNode* node : tab.nodes_by_id()) {
      // The tag is looked for in the plot's own text, not in the table's.
      if (!node->is_message() || holds_media_tag(node->text) || !lacks_text(texts, node->id)) continue;
      core::log("MISSING", tab.name(), node->id);
      missing.push_back({tab.name(), node->id});
    }
  }
  return missing;
}

}  // namespace tools
