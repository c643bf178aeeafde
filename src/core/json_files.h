#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/value_files.h"
#include "runtime/json_fwd.h"

// Whole JSON trees, for the modules that keep records in a value file or read data files.
namespace core {

// The file's object; an empty one when the file is missing or was damaged.
runtime::Json file_read_object(std::string_view file);
// Reads the file, lets `change` edit its own keys and writes it back; all other keys stay.
// False, with a report, when the write failed and left the old file.
bool file_edit(std::string_view file, const std::function<void(runtime::Json& object)>& change);

// A null value when the file or the key is missing.
runtime::Json file_get_json(std::string_view file, KeyPath path);
void file_set_json(std::string_view file, KeyPath path, const runtime::Json& value);

// "levels_lock/stars_goal", for the log.
std::string key_path_text(KeyPath path);

// A read-only file of the data folders, such as "plot/quendrel.kivra". Nothing when it is missing; throws a
// runtime::Error that names it when it is no JSON.
std::optional<runtime::Json> json_decode_to_database(std::string_view data_file);

}  // namespace core
