/*
 * Reads and edits JSON trees in the value files and parses read-only data files. Value files are
 * reached through kept_object, which gives a pointer or null, and keep_edit, which takes the
 * change as a callback. Readers here return copies, so a caller alters a file only through
 * file_edit or file_set_json.
 */
#include "core/json_files.h"

#include <fmt/core.h>

#include "core/debug.h"
#include "core/value_store.h"
#include "runtime/data_folders.h"
#include "runtime/diagnostics.h"
#include "runtime/json.h"

namespace core {

using namespace runtime;

void keep_value_files_in_memory() { keep_only_in_memory(); }

bool value_file_exists(std::string_view file) { return kept_object(file) != nullptr; }

void value_files_read_all() {
  for (const std::string_view file : kValueFiles) kept_object(file);
}

Json file_read_object(std::string_view file) {
  const Json* object = kept_object(file);
  return object ? *object : Json::object();
}

bool file_edit(std::string_view file, const std::function<void(Json& object)>& change) {
  return keep_edit(file, change);
}

Json file_get_json(std::string_view file, KeyPath path) {
  const Json* value = kept_object(file);
  if (!value) return {};
  // Walking by pointer means that only the final value is copied. An empty path returns the whole
  // object.
  for (const std::string_view key : path) value = &json_member(*value, key);
  return *value;
}

void file_set_json(std::string_view file, KeyPath path, const Json& value) {
  const bool is_written = file_edit(file, [&](Json& object) {
    Json* place = &object;
    for (const std::string_view key : path) {
      // Whatever stands in the way and is no object is replaced: setting a/b in {"a": 5} leaves
      // {"a": {"b": value}}. An empty path skips the loop and replaces the whole object.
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
  // The second parser runs only when the line-joining one gave nothing; it gets the file's name
  // for its error.
  if (std::optional<Json> tree = json_parse_joining_lines(*text)) return tree;
  return json_parse_or_throw(*text, data_file);
}

std::string key_path_text(KeyPath path) {
  std::string text;
  for (const std::string_view key : path) text.append(text.empty() ? "" : "/").append(key);
  return text;
}

}  // namespace core
