/*
 * Packs a fixed list of value files into one text, restores them from it, and keeps two such texts
 * with their dates in a cloud document. Restoring first checks every listed file and only then
 * writes, so damaged input changes nothing. The document is read and written with the same keys,
 * so parse takes back what to_text gives.
 */
#include "services/snapshots.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/value_files.h"
#include "runtime/diagnostics.h"
#include "runtime/digest.h"
#include "runtime/json.h"

namespace services {
namespace {

using namespace runtime;

// The tutorial's file is not among them: a new installation teaches the puzzle again.
constexpr std::array kSnapshotFiles{core::kMainSaveFile,      core::kStatisticFile, core::kNotificationFile,
                                    core::kSpecialFile,       core::kSettingsFile,  core::kPlayerFile,
                                    core::kLevelsNewLabelFile};

// Null for a text that is no JSON object.
Json object_from(std::string_view text) {
  const auto tree = json_parse(text);
  return tree && tree->is_object() ? *tree : Json();
}

// Absent, empty, or the text of a value file.
bool is_sound_file(const Json& content) {
  if (content.is_null()) return true;
  const auto text = json_string(content);
  return text && (text->empty() || object_from(*text).is_object());
}

// For the key "last" the date stands under "last_datetime", as a number of days. A missing date
// stays unset, which add() takes as having no backup yet.
DatedSnapshot read_entry(const Json& document, const std::string& key) {
  DatedSnapshot entry{json_string(json_member(document, key)).value_or(""), std::nullopt};
  if (const auto days = json_number(json_member(document, key + "_datetime"))) entry.datetime = Datetime{*days};
  return entry;
}

void write_entry(Json& document, const std::string& key, const DatedSnapshot& entry) {
  document[key] = entry.snapshot;
  if (entry.datetime) document[key + "_datetime"] = entry.datetime->days;
}

}  // namespace

std::string cloudsave_encode_snapshot() {
  Json contents = Json::object();
  for (const std::string_view file : kSnapshotFiles) {
    // One damaged file must not spoil the whole snapshot.
    contents[std::string(file)] = core::value_file_exists(file) ? core::file_text_read(file) : "";
  }
  return base64_encode(json_text(contents));
}

bool cloudsave_decode_snapshot(std::string_view snapshot) {
  if (snapshot.empty()) return false;
  // Bad base64 becomes an empty text, which is no JSON object, so the check below refuses it as
  // well.
  const Json contents = object_from(base64_decode(snapshot).value_or(""));
  const auto is_sound = [&](std::string_view file) { return is_sound_file(json_member(contents, file)); };
  // This must stay ahead of the loop that writes. Checking file by file there could leave old and
  // new progress mixed.
  if (!contents.is_object() || !std::ranges::all_of(kSnapshotFiles, is_sound)) {
    report_problem("the cloud snapshot is damaged; nothing was restored");
    return false;
  }
  for (const std::string_view file : kSnapshotFiles) {
    // A file that the snapshot lacks, or holds as empty, is deleted. Left in place, it would mix
    // the old progress into the restored one.
    if (const std::string text = json_string(json_member(contents, file)).value_or(""); text.empty()) {
      core::file_delete(file);
    } else {
      core::file_text_write(file, text);
    }
  }
  return true;
}

std::optional<CloudDocument> CloudDocument::parse(std::string_view text) {
  const Json document = object_from(text);
  if (document.is_null()) return std::nullopt;
  return CloudDocument{read_entry(document, "last"), read_entry(document, "backup")};
}

std::string CloudDocument::to_text() const {
  Json document = Json::object();
  write_entry(document, "last", last);
  write_entry(document, "backup", backup);
  return json_text(document);
}

void CloudDocument::add(std::string snapshot, Datetime now) {
  // With a backup dated day 10.0, an add at 10.5 replaces only the last snapshot. One at 11.2
  // first moves the snapshot of 10.5 into the backup and dates it 11.2, the time of the move. The
  // absolute value also renews the backup when the clock has gone back by more than a day.
  if (!backup.datetime || std::abs(seconds_between(*backup.datetime, now)) > kSecondsPerDay) {
    backup = {last.snapshot, now};
  }
  last = {std::move(snapshot), now};
}

}  // namespace services
