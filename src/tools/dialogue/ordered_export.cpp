#include <fmt/core.h>

#include <algorithm>

#include "core/debug.h"
#include "story/branch_starts.h"
#include "story/plot_database.h"
#include "tools/dialogue/plot_exports.h"
#include "tools/dialogue/plot_rows.h"
#include "tools/dialogue/plot_walks.h"
#include "tools/tool.h"

namespace tools {

using story::PlotNode;

namespace {

constexpr std::string_view kOrderedExportFile = "plot_export.csv";

// Fork levels are counted in tenths, so that the sums of nested forks compare exactly: the first arm of a fork
// runs 1.1 deeper than the fork, the second 1.2.
constexpr int kFirstArm = 11;
constexpr int kSecondArm = 12;
constexpr double kTenths = 10;

class OrderedExport {
 public:
  void kivra_process_dialog(const story::PlotTab& tab) {
    std::vector<const PlotNode*> starts = story::branch_starts_of(tab);
    std::ranges::stable_sort(starts, {}, &PlotNode::editor_x);
    for (const PlotNode* start : starts) {
      last_fork_level_ = 0;
      core::log("--> Обрабатываем ветку", start->id);
      const story::DayBranch pair = story::kivra_linked_phrase_parse(start->short_name);
      rows_ += fmt::format(";\"Dialog {}-{}\"\n", pair.day, pair.branch);
      kivra_process_branch(*start, 0);
      rows_ += "\n;\n";
    }
  }

  const std::string& rows() const { return rows_; }
  int messages() const { return messages_; }

 private:
  // Returns the node at which the walk ended: one where branches meet, one without a way on, or one that the
  // walk had passed before.
  const PlotNode* kivra_process_branch(const PlotNode& start, int level) {
    const WalkPath::Scope scope(path_);
    const PlotNode* node = &start;
    while (true) {
      if ((node != &start && is_merge(*node)) || !path_.enter(*node)) return node;
      if (is_text_message(*node)) kivra_process_message(*node, level);
      const std::vector<const PlotNode*> next = next_nodes(*node);
      if (next.empty()) return node;
      if (next.size() > 1) return process_fork(next, level);
      node = next.front();
    }
  }

  // Both arms, then on from where the first arm ended, or where the second did when an odd number of first arms
  // lead here. A third way out is never taken.
  const PlotNode* process_fork(const std::vector<const PlotNode*>& next, int level) {
    const PlotNode* first_end = kivra_process_branch(*next[0], level + kFirstArm);
    const PlotNode* second_end = kivra_process_branch(*next[1], level + kSecondArm);
    core::log(first_end->id, "last_message_1", level / kTenths);
    core::log(second_end->id, "last_message_2", level / kTenths);
    const bool goes_on_from_second = first_end->id != second_end->id && level % 2 == 1;
    return kivra_process_branch(goes_on_from_second ? *second_end : *first_end, level);
  }

  void kivra_process_message(const PlotNode& node, int level) {
    if (level != last_fork_level_) {
      rows_ += ";\n";
      last_fork_level_ = level;
    }
    if (node.reputation_lock && node.actor_name != story::kPlayer) {
      core::log("REPUTATION LOCK IS'T PLAYER MESSAGE", node.tab_name, node.id);
    }
    rows_ += kivra_prepare_string_for_save(node) + '\n';
    ++messages_;
  }

  std::string rows_;
  int messages_ = 0;
  int last_fork_level_ = 0;
  WalkPath path_;
};

}  // namespace

WrittenFile kivra_process_plot() {
  OrderedExport plot;
  for (const story::PlotTab& tab : story::plot_database().tabs) {
    core::log("Обрабатываем таб", tab.name());
    plot.kivra_process_dialog(tab);
  }
  return {write_tool_file(kOrderedExportFile, plot.rows()), plot.messages()};
}

}  // namespace tools
