#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/sprite.h"

// The pictures that messages may show. A name is only ever looked up in the table, never used as a path.
namespace story {

std::span<const std::string_view> photo_names();
// The table's own spelling of a name from a message; nothing when the table lacks it.
std::optional<std::string_view> photo_find_name(std::string_view name);
// "photo/photo_bar.jpg", for a name of the table.
std::string photo_file(std::string_view table_name, bool is_video);

// The placeholder for an unknown name or a file that does not load.
runtime::Sprite photo_get_sprite_from_files(std::string_view name, bool is_video);
// Frees the loaded pictures, unless a chat is open.
void photo_clean_memory();

}  // namespace story
