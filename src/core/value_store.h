#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/json_fwd.h"

// What the game holds of its value files. Memory is the truth and the disk its copy: a file's object is read once and
// kept, and every change is written whole when it happens. A write that fails keeps the object, waiting to be saved,
// and is tried again with the next change to any file and every 10 seconds until it goes through. A save folder found
// gone, or another in its place, gets every file held back the same way. The memory outlives a restart of the game,
// so that nothing still to be saved goes with the old world.
namespace core {

// The file's object; null when the file is missing, or was damaged and set aside.
const runtime::Json* kept_object(std::string_view file);
// Changes the file's object (an empty one when it is missing) and saves it. False when it is not on disk yet.
bool keep_edit(std::string_view file, const std::function<void(runtime::Json& object)>& change);
// The object replaces whatever the file held.
bool keep_replace(std::string_view file, runtime::Json object);
// The file is to be gone, from memory and from disk.
void keep_delete(std::string_view file);
// Every file starts empty and nothing reaches the disk; what was held is dropped.
void keep_only_in_memory();
bool is_kept_only_in_memory();

// JSON that was wrapped by hand may break a line even inside a string.
std::optional<runtime::Json> json_parse_joining_lines(std::string text);

}  // namespace core
