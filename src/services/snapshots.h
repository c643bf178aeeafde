#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/datetime.h"

// A snapshot is the player's progress as one text: a JSON object of value files by name, in base64.
namespace services {

std::string cloudsave_encode_snapshot();
// Replaces the value files by those of the snapshot. False, with no file touched, for an empty or damaged one.
bool cloudsave_decode_snapshot(std::string_view snapshot);

struct DatedSnapshot {
  // Empty when there is none.
  std::string snapshot;
  // On the device's clock.
  std::optional<runtime::Datetime> datetime;
};

// What the cloud keeps.
struct CloudDocument {
  DatedSnapshot last;
  DatedSnapshot backup;

  // Nothing for a text that is no JSON object.
  static std::optional<CloudDocument> parse(std::string_view text);
  std::string to_text() const;

  // Once a day, the snapshot that it replaces becomes the backup.
  void add(std::string snapshot, runtime::Datetime now);
};

}  // namespace services
