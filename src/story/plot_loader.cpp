#include <fmt/core.h>

#include <algorithm>
#include <unordered_set>

#include "core/json_files.h"
#include "core/to_text.h"
#include "runtime/diagnostics.h"
#include "runtime/json.h"
#include "runtime/maths.h"
#include "story/plot_database.h"

namespace story {

using namespace runtime;

namespace {

constexpr double kLargestCount = 1e9;

// One JSON object of a plot file. A missing key is a default, a key of the wrong type a fault.
class Fields {
 public:
  Fields(const Json& object, std::string place) : object_(object), place_(std::move(place)) {
    if (!object.is_object()) fail("not an object");
  }

  [[noreturn]] void fail(std::string_view fault) const { throw Error(fmt::format("{}: {}", place_, fault)); }

  bool has(std::string_view key) const { return object_.contains(key); }
  bool is_set(std::string_view key) const { return !json_member(object_, key).is_null(); }

  int id(std::string_view key) const {
    const std::optional<int> value = json_int(json_member(object_, key));
    if (!value) fail(fmt::format("\"{}\" is missing or not a whole number", key));
    return *value;
  }

  double number(std::string_view key) const {
    const std::optional<double> value = json_number(json_member(object_, key));
    if (!value && is_set(key)) fail(fmt::format("\"{}\" is not a number", key));
    return value.value_or(0);
  }

  int count(std::string_view key) const { return round_to_int(std::clamp(number(key), -kLargestCount, kLargestCount)); }
  bool truth(std::string_view key) const { return number(key) != 0; }

  std::string text(std::string_view key) const {
    const Json& value = json_member(object_, key);
    if (value.is_number()) return core::to_text(value.get<double>());
    if (!value.is_string() && is_set(key)) fail(fmt::format("\"{}\" is not a text", key));
    return json_string(value).value_or("");
  }

  Fields object(std::string_view key) const {
    return {json_member(object_, key), fmt::format("{}, \"{}\"", place_, key)};
  }

  std::vector<Fields> list(std::string_view key) const {
    const Json& items = json_member(object_, key);
    if (!items.is_array()) fail(fmt::format("\"{}\" is missing or not a list", key));
    std::vector<Fields> fields;
    for (const Json& item : items) {
      fields.emplace_back(item, fmt::format("{}, entry {} of \"{}\"", place_, fields.size() + 1, key));
    }
    return fields;
  }

 private:
  const Json& object_;
  std::string place_;
};

Json read_plot_file(std::string_view file) {
  std::optional<Json> tree = core::json_decode_to_database(file);
  if (!tree) throw Error(fmt::format("{}: the file is missing", file));
  return std::move(*tree);
}

void read_message(const Fields& fields, PlotNode& node) {
  node.relationships_action = fields.count("relationships_action");
  if (!fields.has("is_locked_by_reputation")) return;
  node.reputation_lock = {fields.text("reputation_locker_actor_name"), fields.number("reputation_locker_value")};
}

void read_keys_of_type(const Fields& fields, PlotNode& node) {
  switch (node.type) {
    case NodeType::message: read_message(fields, node); break;
    case NodeType::plot_key_setter: node.is_true = fields.truth("is_true"); [[fallthrough]];
    case NodeType::plot_key_checker: node.key_name = fields.text("key_name"); break;
    case NodeType::topic_start: {
      const Fields target = fields.object("topic_start");
      node.topic_start = {target.id("tab_id"), target.text("name")};
      break;
    }
    case NodeType::reputation_checker: node.is_more_than = fields.truth("is_more_than"); [[fallthrough]];
    case NodeType::reputation_setter: node.relationship_value = fields.number("relationship_value"); break;
    case NodeType::plot_blocker_stars: node.stars_count = fields.count("stars_count"); break;
    case NodeType::level_list_unlock: node.list_number = fields.count("list_number"); break;
    case NodeType::incoming_call: node.call_name = fields.text("call_name"); break;
    case NodeType::delay: node.delay_value = fields.number("delay_value"); break;
    case NodeType::time_delay: node.time_delay_value = fields.number("time_delay_value"); break;
    case NodeType::call_player: node.call_number = fields.text("call_number"); break;
    case NodeType::plot_blocker_list_complete:
    case NodeType::end_game: break;
  }
}

PlotNode read_node(const Fields& fields) {
  PlotNode node;
  node.id = fields.id("id");
  node.type = static_cast<NodeType>(fields.id("type_of_node"));
  node.short_name = fields.text("short_name");
  node.actor_name = fields.text("actor_name");
  node.text = fields.text("text");
  if (fields.is_set("for_editor_only")) node.editor_x = fields.object("for_editor_only").number("x");
  read_keys_of_type(fields, node);
  return node;
}

PlotTab read_tab(const std::string& name, int tab_id) {
  const std::string file = fmt::format("plot/{}.dialog", name);
  const Json tree = read_plot_file(file);
  const Fields dialog(tree, file);

  std::vector<PlotNode> nodes;
  std::unordered_set<int> ids;
  for (const Fields& fields : dialog.list("nodes")) {
    const int id = nodes.emplace_back(read_node(fields)).id;
    if (!ids.insert(id).second) fields.fail(fmt::format("the id {} is used twice", id));
  }
  std::vector<PlotLink> links;
  for (const Fields& link : dialog.is_set("links") ? dialog.list("links") : std::vector<Fields>()) {
    links.push_back({link.id("begin_node_id"), link.id("end_node_id"), link.count("begin_socket_id")});
  }
  return {name, tab_id, std::move(nodes), std::move(links)};
}

}  // namespace

PlotDatabase load_plot_database() {
  PlotDatabase database;
  const Json project = read_plot_file(kProjectFile);
  for (const Fields& tab : Fields(project, std::string(kProjectFile)).list("tabs")) {
    const std::string name = tab.text("name");
    if (name.empty()) tab.fail("\"name\" is missing");
    if (database.find_tab(name)) tab.fail(fmt::format("the tab {} is listed twice", name));
    database.tabs.push_back(read_tab(name, tab.id("id")));
  }
  const Json keys = read_plot_file(kPlotKeysFile);
  for (const Fields& key : Fields(keys, std::string(kPlotKeysFile)).list("default")) {
    database.plot_key_names.push_back(key.text("name"));
  }
  return database;
}

}  // namespace story
