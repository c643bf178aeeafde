/*
 * Turns typed values into JSON and back for the game's value files. A read fetches the JSON at a
 * key path, decodes it strictly and falls back to the caller's default; a write encodes the value
 * and hands it on to be stored. The whole-text functions choose by file name: value files go
 * through the objects held in memory, other files straight to the platform. Callers see only the
 * typed templates, which are instantiated here for a fixed set of types.
 */
#include "core/value_files.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/debug.h"
#include "core/json_files.h"
#include "core/json_minify.h"
#include "core/value_store.h"
#include "platform/files.h"
#include "runtime/diagnostics.h"
#include "runtime/json.h"

namespace core {

using namespace runtime;

namespace {

bool is_value_file(std::string_view file) { return std::ranges::find(kValueFiles, file) != kValueFiles.end(); }

// The last day of the year 9999.
constexpr double kLastDay = 2'958'465;

template <class T>
Json encode(const T& value) {
  return value;
}

// Stored as a plain number of days. It must stand before the optional template, whose call to
// encode() finds only the overloads declared above it; the same goes for the decode() overloads.
Json encode(Datetime time) { return time.days; }

template <class T>
Json encode(const std::optional<T>& value) {
  return value ? encode(*value) : Json(kStoredNone);
}

// Leaves the value untouched when nothing was found.
template <class T>
bool take(std::optional<T> found, T& value) {
  if (found) value = *found;
  return found.has_value();
}

// Each is false when the stored value is not of the wanted type.
bool decode(const Json& stored, bool& value) { return take(json_bool(stored), value); }
bool decode(const Json& stored, int& value) { return take(json_int(stored), value); }
bool decode(const Json& stored, double& value) { return take(json_number(stored), value); }
bool decode(const Json& stored, std::string& value) { return take(json_string(stored), value); }
bool decode(const Json& stored, Datetime& value) {
  // The value is already overwritten when the range check fails, so a caller must drop it on
  // false. The range also keeps kStoredNone from ever reading as a date.
  return decode(stored, value.days) && value.days >= 0 && value.days <= kLastDay;
}

template <class T>
bool decode(const Json& stored, std::optional<T>& value) {
  // On kStoredNone the value is left as it came, so it must come in empty. An optional int cannot
  // hold -4 as a number of its own: it would read back as none.
  return json_int(stored) == kStoredNone || decode(stored, value.emplace());
}

template <class T>
bool decode(const Json& stored, std::vector<T>& values) {
  if (!stored.is_array()) return false;
  for (const Json& element : stored) {
    // Decoded into a local first, because std::vector<bool> has no real bool elements to refer to.
    // One element of the wrong type rejects the whole list, so the caller gets its default and not
    // a shortened list.
    T value{};
    if (!decode(element, value)) return false;
    values.push_back(value);
  }
  return true;
}

void log_default(std::string_view file, KeyPath path, const Json& default_value) {
  if (!debug_is_debug_mode()) return;
  const Json object = file_read_object(file);
  const Json* level = &object;
  std::string_view missing_key;
  // Walks down to the first key that leads to null, so that the log names the level where the path
  // breaks: for {"a", "b"} without an "a", it names "a". If the value is there but of the wrong
  // type, the last key is named.
  for (const std::string_view key : path) {
    missing_key = key;
    level = &json_member(*level, key);
    if (level->is_null()) break;
  }
  std::string missing = path.size() > 1 ? fmt::format("Ключ {}", missing_key) : "Ключ";
  // With no object held for the file, the message blames the file and not the key.
  if (!kept_object(file)) missing = "Файл";
  log(key_path_text(path), missing + " не существует! Возвращаю дефолтное значение", json_text(default_value));
}

template <class T>
std::optional<T> read_value(std::string_view file, KeyPath path, const T& default_value) {
  T value{};
  // make_optional wraps even an empty optional as a found value. A stored none therefore reaches
  // the caller as none, and value_or() does not put the default in its place.
  if (decode(file_get_json(file, path), value)) return std::make_optional(value);
  log_default(file, path, encode(default_value));
  return std::nullopt;
}

}  // namespace

template <Storable T>
T file_get_value(std::string_view file, std::string_view key, T default_value) {
  return read_value(file, {key}, default_value).value_or(default_value);
}

template <Storable T>
T file_get_nested_value(std::string_view file, KeyPath path, T default_value) {
  const std::optional<T> value = read_value(file, path, default_value);
  if (!value) return default_value;
  if (debug_is_debug_mode()) log(key_path_text(path), "Возвращаем значение", json_text(encode(*value)));
  return *value;
}

template <Storable T>
T file_set_value(std::string_view file, std::string_view key, T value) {
  return file_set_nested_value(file, {key}, std::move(value));
}

template <Storable T>
T file_set_nested_value(std::string_view file, KeyPath path, T value) {
  file_set_json(file, path, encode(value));
  // Handed back as given, not read again from the file, so the caller's working copy holds the new
  // value whatever becomes of the write.
  return value;
}

// Instantiated here, so that callers need not compile the JSON library.
#define INSTANTIATE_ACCESSORS(T)                                    \
  template T file_get_value(std::string_view, std::string_view, T); \
  template T file_set_value(std::string_view, std::string_view, T); \
  template T file_get_nested_value(std::string_view, KeyPath, T);   \
  template T file_set_nested_value(std::string_view, KeyPath, T)

// Keep this list equal to the types in Storable: one added only there would compile in the callers
// and then fail to link.
INSTANTIATE_ACCESSORS(bool);
INSTANTIATE_ACCESSORS(int);
INSTANTIATE_ACCESSORS(double);
INSTANTIATE_ACCESSORS(std::string);
INSTANTIATE_ACCESSORS(std::optional<int>);
INSTANTIATE_ACCESSORS(std::optional<Datetime>);
INSTANTIATE_ACCESSORS(std::vector<int>);
INSTANTIATE_ACCESSORS(std::vector<bool>);

std::string file_text_read(std::string_view file) {
  if (is_value_file(file)) {
    // Comes from memory, so it includes changes that still wait to reach the disk.
    const Json* object = kept_object(file);
    return object ? json_minifying(json_text(*object)) : "";
  }
  const std::optional<std::string> text = platform::files().read(file);
  if (!text) log("file not exists", file);
  return text.value_or("");
}

bool file_text_write(std::string_view file, std::string_view text) {
  if (!is_value_file(file)) return static_cast<bool>(platform::files().write(file, text));
  std::optional<Json> object = json_parse_joining_lines(std::string(text));
  // Checked before anything is replaced, so a bad text leaves the held object as it was.
  if (!object || !object->is_object()) {
    report_problem(fmt::format("{} was not replaced: the new text is no JSON object", file));
    return false;
  }
  return keep_replace(file, std::move(*object));
}

void file_delete(std::string_view file) {
  if (is_value_file(file)) return keep_delete(file);
  platform::files().remove(file);
}

void game_save_track_by_tab_name(std::string_view tab_name, double track) {
  file_edit(kMainSaveFile, [&](Json& save) {
    assertion(json_member(save, "plot").is_array(), "plot does not exist!");
    for (Json& record : save["plot"]) {
      // A record whose tab is missing or no string matches no name and is passed over. Only the
      // first match is changed; without one, the records stay as they are.
      if (json_string(json_member(record, "tab")) != tab_name) continue;
      record["track"] = track;
      break;
    }
  });
  debug_output("SAVE: track save");
}

std::string debug_get_savefile() { return json_minifying(json_text(file_read_object(kMainSaveFile))); }

std::string debug_get_relationship() { return file_text_read(kRelationshipLogFile); }

}  // namespace core
