#include "core/json_files.h"

#include <fmt/core.h>

#include <filesystem>
#include <map>

#include "core/debug.h"
#include "core/json_minify.h"
#include "core/save_notices.h"
#include "platform/files.h"
#include "runtime/data_folders.h"
#include "runtime/diagnostics.h"
#include "runtime/json.h"
#include "runtime/world.h"

namespace core {

using namespace runtime;

namespace {

struct MemoryFiles {
  bool is_in_use = false;
  std::map<std::string, Json, std::less<>> objects;
};

MemoryFiles& memory() { return state<MemoryFiles>(); }

// JSON that was wrapped by hand may break a line even inside a string.
std::optional<Json> parse_joining_lines(std::string text) {
  std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
  return json_parse(text);
}

// The first damage usually cuts off the most progress, so a later one never takes its place.
std::string free_bad_name(std::string_view file) {
  constexpr int kMostKept = 99;
  std::string name = fmt::format("{}.bad", file);
  for (int copy = 2; copy <= kMostKept && platform::files().exists(name); ++copy) {
    name = fmt::format("{}.bad.{}", file, copy);
  }
  return name;
}

// The next write would replace a damaged file, so it is kept under another name for whoever can mend it.
void set_aside(std::string_view file) {
  const std::string bad_name = free_bad_name(file);
  if (!platform::files().rename(file, bad_name)) return;
  report_problem(fmt::format("{} is damaged; it was set aside as {}", platform::files().path_of(file), bad_name));
  note_file_lost(
      {std::string(file), bad_name, std::filesystem::absolute(platform::files().path_of(file)).parent_path().string()});
}

std::optional<Json> load_object(std::string_view file) {
  if (memory().is_in_use) {
    const auto found = memory().objects.find(file);
    if (found == memory().objects.end()) return {};
    return std::make_optional(found->second);
  }
  std::optional<std::string> text = platform::files().read(file);
  if (!text) return {};
  std::optional<Json> tree = parse_joining_lines(std::move(*text));
  if (tree && tree->is_object()) return tree;
  set_aside(file);
  return {};
}

}  // namespace

void keep_value_files_in_memory() { memory().is_in_use = true; }

bool value_file_exists(std::string_view file) {
  return load_object(file) || (!memory().is_in_use && platform::files().exists(file));
}

Json file_read_object(std::string_view file) { return load_object(file).value_or(Json::object()); }

bool file_edit(std::string_view file, const std::function<void(Json& object)>& change) {
  if (memory().is_in_use) {
    change(memory().objects.try_emplace(std::string(file), Json::object()).first->second);
    return true;
  }
  std::optional<Json> object = load_object(file);
  if (!object && platform::files().exists(file)) {
    report_problem(fmt::format("{} cannot be read, so it is not written either", platform::files().path_of(file)));
    return false;
  }
  if (!object) object = Json::object();
  change(*object);
  return file_text_write(file, json_minifying(json_text(*object)));
}

Json file_get_json(std::string_view file, KeyPath path) {
  const Json object = file_read_object(file);
  const Json* value = &object;
  for (const std::string_view key : path) value = &json_member(*value, key);
  return *value;
}

void file_set_json(std::string_view file, KeyPath path, const Json& value) {
  const bool is_written = file_edit(file, [&](Json& object) {
    Json* place = &object;
    for (const std::string_view key : path) {
      if (!place->is_object()) *place = Json::object();
      place = &(*place)[std::string(key)];
    }
    *place = value;
  });
  if (is_written && debug_is_debug_mode()) log(key_path_text(path), "Сохранили значение", json_text(value));
}

std::optional<Json> json_decode_to_database(std::string_view data_file) {
  const std::optional<std::string> text = data_folders().read(data_file);
  if (!text) return {};
  if (std::optional<Json> tree = parse_joining_lines(*text)) return tree;
  return json_parse_or_throw(*text, data_file);
}

std::string key_path_text(KeyPath path) {
  std::string text;
  for (const std::string_view key : path) text.append(text.empty() ? "" : "/").append(key);
  return text;
}

}  // namespace core
