#pragma once

#include <string>
#include <vector>

#include "localisation/table_format.h"

// The story as it stands in its dialog files, written out for review and translation. Tabs come in project order
// and the nodes of a tab by ascending id. Each export replaces its file in the save folder.
namespace tools {

struct WrittenFile {
  std::string path;
  // Texts in the dump, messages in the other two.
  int texts = 0;
};

// "dialogs.txt": the text of every message, media and pass-throughs included, each on its own line.
WrittenFile kivra_export_all_dialogs();
// "plot_export.csv": each branch under a header row "Dialog <day>-<branch>", its messages in the order in which
// its links lead, a row ";" where the walk enters or leaves an arm of a fork. The rows of a node where branches
// meet come once, after both arms; a branch that runs into one without a fork of its own stops there.
WrittenFile kivra_process_plot();
// "stupid_plot_export.csv": the same rows for every text message, without headers.
WrittenFile kivra_stupid_process_plot();

struct MissingText {
  std::string tab_name;
  int id = 0;

  friend bool operator==(const MissingText&, const MissingText&) = default;
};

// The text messages, pass-throughs included, for which the table has no text or an empty one. A tab that the
// table lacks misses all of them.
std::vector<MissingText> kivra_check_missing_topics(const localisation::StoryTable& table);

}  // namespace tools
