/*
 * Builds the story from the project file, the dialog file of each tab listed there, and the file
 * of plot key names. The readers add to one shared fault list and carry on with empty or zero
 * values, and read_plot_database() throws once everything is read, so those values do not reach
 * its caller. load_plot_database() then runs the soundness rules over the result.
 */
#include <fmt/core.h>

#include <functional>
#include <unordered_set>

#include "core/json_files.h"
#include "runtime/diagnostics.h"
#include "runtime/json.h"
#include "story/plot_database.h"
#include "story/plot_reading.h"
#include "story/plot_soundness.h"

namespace story {

using namespace runtime;
using enum Need;

namespace {

using Faults = std::vector<PlotFault>;

// The file's tree; nothing, with a fault, when it is missing or no JSON.
std::optional<Json> read_plot_file(std::string_view file, Faults& faults) {
  try {
    std::optional<Json> tree = core::json_decode_to_database(file);
    if (!tree) faults.push_back({std::string(file), "", "the file is missing"});
    return tree;
  } catch (const Error& error) {
    // The reader names the file itself.
    std::string_view fault = error.what();
    // PlotFault::line() puts the file in front again, so "plot/A.dialog: bad token" is cut to "bad
    // token"; the 2 is the length of ": ".
    if (fault.starts_with(file) && fault.substr(file.size()).starts_with(": ")) fault.remove_prefix(file.size() + 2);
    faults.push_back({std::string(file), "", std::string(fault)});
    return std::nullopt;
  }
}

std::vector<PlotNode> read_nodes(const PlotFields& dialog, const std::string& tab_name) {
  std::vector<PlotNode> nodes;
  std::unordered_set<int> ids;
  for (const PlotFields& entry : dialog.entries("nodes", required, tab_name)) {
    const std::optional<int> id = entry.whole("id", required);
    // Once its id is known, the node is named by it.
    const PlotFields fields = id ? entry.at(fmt::format("{} {}", tab_name, *id)) : entry;
    // The repeated node is still read below, so its other faults show up in the same run.
    if (id && !ids.insert(*id).second) fields.fault(fmt::format("the id {} is used twice", *id));
    nodes.push_back(read_plot_node(fields, id.value_or(0)));
  }
  return nodes;
}

std::vector<PlotLink> read_links(const PlotFields& dialog, const std::string& tab_name) {
  std::vector<PlotLink> links;
  for (const PlotFields& link : dialog.entries("links", optional, tab_name)) {
    // A link without a socket gets 0, which places it after any link from the leading socket.
    links.push_back({link.whole("begin_node_id", required).value_or(0), link.whole("end_node_id", required).value_or(0),
                     link.whole("begin_socket_id", optional).value_or(0)});
  }
  return links;
}

PlotTab read_tab(const std::string& name, int tab_id, Faults& faults) {
  const std::string file = fmt::format("plot/{}.dialog", name);
  const std::optional<Json> tree = read_plot_file(file, faults);
  // The fault is already noted. The empty tab still joins the database, so a second listing of its
  // name is recognised.
  if (!tree) return {name, tab_id, {}, {}};
  const PlotFields dialog(*tree, faults, file, "");
  return {name, tab_id, read_nodes(dialog, name), read_links(dialog, name)};
}

// Each entry of the list that the whole file is about; none when the file cannot be read.
void for_each_entry(std::string_view file, std::string_view key, Faults& faults,
                    const std::function<void(const PlotFields& entry)>& take) {
  const std::optional<Json> tree = read_plot_file(file, faults);
  if (!tree) return;
  const PlotFields fields(*tree, faults, std::string(file), "");
  // The entries point into the local tree, so the callback must not keep them after it returns.
  for (const PlotFields& entry : fields.entries(key, required)) take(entry);
}

void read_tabs(PlotDatabase& database, Faults& faults) {
  for_each_entry(kProjectFile, "tabs", faults, [&](const PlotFields& tab) {
    const std::optional<std::string> name = tab.text_or_number("name", required);
    const std::optional<int> id = tab.whole("id", required);
    // A missing name or id was reported when it was read; an empty name is a valid text and needs
    // its own fault.
    if (name && name->empty()) tab.fault("\"name\" is empty");
    if (!name || name->empty() || !id) return;
    // Lookup by name returns the first match, so a second tab of that name could not be found.
    // Stopping here also avoids reading its file again and repeating each fault in it.
    if (database.find_tab(*name)) {
      tab.fault(fmt::format("the tab {} is listed twice", *name));
      return;
    }
    database.tabs.push_back(read_tab(*name, *id, faults));
  });
}

void read_plot_key_names(PlotDatabase& database, Faults& faults) {
  for_each_entry(kPlotKeysFile, "default", faults, [&](const PlotFields& key) {
    database.plot_key_names.push_back(key.text_or_number("name", required).value_or(""));
  });
}

}  // namespace

PlotDatabase read_plot_database() {
  PlotDatabase database;
  Faults faults;
  read_tabs(database, faults);
  read_plot_key_names(database, faults);
  if (!faults.empty()) throw PlotFaults(std::move(faults));
  return database;
}

PlotDatabase load_plot_database() {
  PlotDatabase database = read_plot_database();
  // The rules can count on distinct node ids and known node types, since reading throws on
  // anything else.
  std::vector<PlotFault> faults = plot_soundness_faults(database);
  if (!faults.empty()) throw PlotFaults(std::move(faults));
  return database;
}

}  // namespace story
