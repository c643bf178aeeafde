/*
 * Keeps the story's flags as one JSON object in the world's state and writes the whole object to
 * the main save file on each change. plot_keys_init() has to come first: a flag set before it
 * would save an object without the flags saved earlier.
 */
#include "story/plot_keys.h"

#include "core/json_files.h"
#include "runtime/json.h"
#include "runtime/world.h"
#include "story/plot_database.h"

namespace story {

using namespace runtime;

namespace {

constexpr std::string_view kSaveKey = "plotkeys";

// As saved: false until the story sets a key, then 0 or 1.
struct PlotKeys {
  Json values = Json::object();
};

Json& db_plotkeys() { return state<PlotKeys>().values; }

void save() { core::file_set_json(core::kMainSaveFile, {kSaveKey}, db_plotkeys()); }

}  // namespace

void plot_keys_init() {
  db_plotkeys() = core::file_get_json(core::kMainSaveFile, {kSaveKey});
  // Saved flags are kept as they are; the names are filled in only when the save holds no object.
  if (db_plotkeys().is_object()) return;
  db_plotkeys() = Json::object();
  for (const std::string& name : plot_database().plot_key_names) db_plotkeys()[name] = false;
  save();
}

bool plot_key_get(std::string_view name) { return json_bool(json_member(db_plotkeys(), name)).value_or(false); }

void plot_key_set(std::string_view name, bool value) {
  db_plotkeys()[std::string(name)] = value ? 1 : 0;
  save();
}

}  // namespace story
