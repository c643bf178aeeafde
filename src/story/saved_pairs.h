#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/value_files.h"
#include "story/full_id.h"

// The two-element lists of the main save. A missing or malformed one reads as none.
namespace story {

// A tab and an id, stored as ["", -4] for none.
using TabAndId = std::pair<std::string, FullId>;
std::optional<TabAndId> load_tab_and_id(core::KeyPath path);
void save_tab_and_id(core::KeyPath path, const std::optional<TabAndId>& pair);

std::optional<NodeAddress> load_address(core::KeyPath path);
void save_address(core::KeyPath path, const std::optional<NodeAddress>& address);

// Stored as [-4, -4] for none.
using NumberPair = std::pair<double, double>;
std::optional<NumberPair> load_numbers(core::KeyPath path);
void save_numbers(core::KeyPath path, const std::optional<NumberPair>& pair);

}  // namespace story
