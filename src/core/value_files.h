#pragma once

#include <array>
#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/datetime.h"

// All that the game remembers: small files of one JSON object each. The game holds each in memory once read, and
// every change writes the whole file; a failed write is tried again until it goes through ("core/value_store.h").
// A missing file or key, or a value of another type, reads as the default. Records and lists of mixed values go
// through "core/json_files.h".
namespace core {

inline constexpr std::string_view kSettingsFile = "settings";
inline constexpr std::string_view kPlayerFile = "player";
inline constexpr std::string_view kMainSaveFile = "chat.quendrel_save";
inline constexpr std::string_view kStatisticFile = "game_statistic";
inline constexpr std::string_view kSpecialFile = "special";
inline constexpr std::string_view kNotificationFile = "notification";
inline constexpr std::string_view kTutorialFile = "tutorial";
inline constexpr std::string_view kLevelsNewLabelFile = "levels_new_label";
inline constexpr std::array kValueFiles{kSettingsFile, kPlayerFile,       kMainSaveFile, kStatisticFile,
                                        kSpecialFile,  kNotificationFile, kTutorialFile, kLevelsNewLabelFile};
// Plain text, not a value file.
inline constexpr std::string_view kRelationshipLogFile = "debug_relationship";

// How "none" is stored.
inline constexpr int kStoredNone = -4;

template <class T, class... Types>
concept OneOf = (std::same_as<T, Types> || ...);

// An empty optional is stored as kStoredNone.
template <class T>
concept Storable = OneOf<T, bool, int, double, std::string, std::optional<int>, std::optional<runtime::Datetime>,
                         std::vector<int>, std::vector<bool>>;

// At least one key; all but the last name nested objects: {"levels_lock", "stars_goal"}.
using KeyPath = std::initializer_list<std::string_view>;

// Every setter returns the value it was given, to be kept as the working copy.
template <Storable T>
T file_get_value(std::string_view file, std::string_view key, T default_value);
template <Storable T>
T file_set_value(std::string_view file, std::string_view key, T value);
template <Storable T>
T file_get_nested_value(std::string_view file, KeyPath path, T default_value);
template <Storable T>
T file_set_nested_value(std::string_view file, KeyPath path, T value);

template <Storable T>
T settings_load_value(std::string_view key, T fallback) {
  return file_get_value(kSettingsFile, key, fallback);
}
template <Storable T>
T settings_save_value(std::string_view key, T value) {
  return file_set_value(kSettingsFile, key, value);
}
template <Storable T>
T player_get_value(std::string_view key, T fallback) {
  return file_get_value(kPlayerFile, key, fallback);
}
template <Storable T>
T player_set_value(std::string_view key, T value) {
  return file_set_value(kPlayerFile, key, value);
}
template <Storable T>
T save_get_value(std::string_view key, T fallback) {
  return file_get_value(kMainSaveFile, key, fallback);
}
template <Storable T>
T save_set_value(std::string_view key, T value) {
  return file_set_value(kMainSaveFile, key, value);
}
template <Storable T>
T save_get_nested_value(KeyPath path, T fallback) {
  return file_get_nested_value(kMainSaveFile, path, fallback);
}
template <Storable T>
T save_set_nested_value(KeyPath path, T value) {
  return file_set_nested_value(kMainSaveFile, path, value);
}

// For developer tools: from now on every value file starts empty and never reaches the disk.
void keep_value_files_in_memory();

// A damaged file is set aside as "<name>.bad" (then ".bad.2", ...) and so does not count.
bool value_file_exists(std::string_view file);
// Reads every value file now rather than when the game first needs it, so that all the damage is found (and told)
// at once.
void value_files_read_all();

// The text as stored, of a value file as the game holds it; "" when the file is missing.
std::string file_text_read(std::string_view file);
// False, with a report, when the text is not on disk (yet). The text of a value file must be a JSON object, which the
// game then holds in place of the file's.
bool file_text_write(std::string_view file, std::string_view text);
// Of a value file or a plain one; a value file is gone from what the game holds at once.
void file_delete(std::string_view file);

// Sets the position of the tab's record in the chat save, which must exist.
void game_save_track_by_tab_name(std::string_view tab_name, double track);

// The main save as minified JSON; "{}" when there is none.
std::string debug_get_savefile();
std::string debug_get_relationship();

}  // namespace core
