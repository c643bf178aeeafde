#include "core/value_store.h"

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <optional>

#include "core/json_minify.h"
#include "core/save_notices.h"
#include "platform/files.h"
#include "runtime/diagnostics.h"
#include "runtime/engine.h"
#include "runtime/json.h"

namespace core {

using namespace runtime;

namespace {

constexpr double kRetrySeconds = 10;

struct KeptFile {
  // Nothing: the file is to be gone.
  std::optional<Json> object;
  bool is_unsaved = false;
  // It exists on disk but could not be read, so it is never written over.
  bool is_unreadable = false;
};

void retry_when_due();

struct Store {
  Store() { engine().add_frame_task(retry_when_due); }

  bool is_only_in_memory = false;
  std::map<std::string, KeptFile, std::less<>> files;
  double last_try_seconds = 0;
  // Of the save folder, as far as the store has taken them in.
  int folder_renewals = 0;
};

Store& store() { return lasting_state<Store>(); }

WriteTrouble trouble_of(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return WriteTrouble::no_room;
    case EACCES:
    case EPERM:
    case EROFS: return WriteTrouble::not_writable;
    default: return WriteTrouble::other;
  }
}

platform::WriteResult save(const std::string& file, const KeptFile& kept) {
  if (!kept.object) return platform::files().remove(file);
  return platform::files().write(file, json_minifying(json_text(*kept.object)));
}

// Each file that waits, once. The error of the last write that failed.
std::optional<int> save_waiting() {
  std::optional<int> failure;
  auto& files = store().files;
  for (auto entry = files.begin(); entry != files.end();) {
    auto& [file, held] = *entry;
    if (!held.is_unsaved) {
      ++entry;
      continue;
    }
    const platform::WriteResult result = save(file, held);
    if (!result) {
      failure = result.error;
      ++entry;
      continue;
    }
    held.is_unsaved = false;
    // A file that is gone is looked for on disk again, as one that never was.
    entry = held.object ? std::next(entry) : files.erase(entry);
  }
  return failure;
}

// A save folder that went, or another in its place, took along what the game had saved in it: every file that the
// game holds waits to be written again. Not one that it could not read, nor one that is to be gone.
bool wait_again_if_folder_renewed() {
  Store& kept = store();
  const int renewals = platform::files().folder_renewals();
  if (renewals == kept.folder_renewals) return false;
  kept.folder_renewals = renewals;
  for (auto& [file, held] : kept.files) held.is_unsaved = held.is_unsaved || (held.object && !held.is_unreadable);
  return true;
}

// The file that changed and every other that still waits, so that the disk catches up as soon as it can.
void save_all() {
  store().last_try_seconds = engine().clock.seconds();
  std::optional<int> failure = save_waiting();
  // A folder that goes again meanwhile is taken in by the next try.
  if (wait_again_if_folder_renewed()) failure = save_waiting();
  if (failure) {
    note_write_failed(trouble_of(*failure));
  } else {
    note_write_worked();
  }
}

// Also when another writer, such as a device service, found the folder gone.
void retry_when_due() {
  const Store& kept = store();
  if (kept.is_only_in_memory) return;
  const bool is_due = engine().clock.seconds() - kept.last_try_seconds >= kRetrySeconds &&
                      std::ranges::any_of(kept.files, [](const auto& entry) { return entry.second.is_unsaved; });
  if (wait_again_if_folder_renewed() || is_due) save_all();
}

// The player is told the folder in full, also when it was given relative to where the game started.
std::string shown_folder(const platform::Files& disk) {
  std::error_code ignored;
  return std::filesystem::absolute(disk.folder(), ignored).lexically_normal().string();
}

KeptFile& hold_unreadable(std::string_view file) {
  const platform::Files& disk = platform::files();
  report_problem(fmt::format("{} cannot be read, so it is not written either", disk.path_of(file)));
  note_file_lost({std::string(file), "", shown_folder(disk)});
  return store().files.insert_or_assign(std::string(file), KeptFile{Json::object(), false, true}).first->second;
}

// Null for a file that is missing, or damaged and now set aside.
KeptFile* load(std::string_view file) {
  Store& kept = store();
  if (const auto found = kept.files.find(file); found != kept.files.end()) return &found->second;
  if (kept.is_only_in_memory) return nullptr;
  platform::Files& disk = platform::files();
  std::optional<std::string> text = disk.read(file);
  if (!text) return disk.exists(file) ? &hold_unreadable(file) : nullptr;
  std::optional<Json> tree = json_parse_joining_lines(std::move(*text));
  if (tree && tree->is_object()) return &kept.files.emplace(std::string(file), KeptFile{std::move(tree)}).first->second;
  // The next write would replace it.
  const std::optional<std::string> aside = disk.set_aside(file);
  if (!aside) return &hold_unreadable(file);
  report_problem(fmt::format("{} is damaged; it was set aside as {}", disk.path_of(file), *aside));
  note_file_lost({std::string(file), *aside, shown_folder(disk)});
  return nullptr;
}

// False when the file is not on disk yet.
bool save_changed(KeptFile& kept) {
  if (store().is_only_in_memory) return true;
  if (kept.is_unreadable) return false;
  kept.is_unsaved = true;
  save_all();
  return !kept.is_unsaved;
}

}  // namespace

std::optional<Json> json_parse_joining_lines(std::string text) {
  std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
  return json_parse(text);
}

const Json* kept_object(std::string_view file) {
  const KeptFile* kept = load(file);
  return kept && kept->object ? &*kept->object : nullptr;
}

bool keep_edit(std::string_view file, const std::function<void(Json& object)>& change) {
  const Json* old_object = kept_object(file);
  // On a copy: a change that throws half way leaves what the game holds as it was.
  Json object = old_object ? *old_object : Json::object();
  change(object);
  KeptFile& kept = store().files[std::string(file)];
  kept.object = std::move(object);
  return save_changed(kept);
}

bool keep_replace(std::string_view file, Json object) {
  KeptFile& kept = store().files[std::string(file)];
  kept = {std::move(object), false, false};
  return save_changed(kept);
}

void keep_delete(std::string_view file) {
  if (is_kept_only_in_memory()) {
    store().files.erase(std::string(file));
    return;
  }
  store().files[std::string(file)] = {std::nullopt, true, false};
  save_all();
}

void keep_only_in_memory() {
  store().is_only_in_memory = true;
  store().files.clear();
}

bool is_kept_only_in_memory() { return store().is_only_in_memory; }

}  // namespace core
