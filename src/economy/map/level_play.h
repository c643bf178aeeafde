#pragma once

#include <optional>

#include "economy/level_progress.h"
#include "puzzle/flow/ports.h"
#include "runtime/object.h"

// From a tap on the map to the level's result. The result does not need the map, which may be gone by then.
namespace economy {

// Slides into the level, or says why it cannot be played.
void level_tap(runtime::Object& map, level_slot level);

// Nothing between levels.
std::optional<level_slot> played_level();

// Returns the life of a level that was not lost, and offers the reward of one that was won.
void level_take_result(puzzle::level_result result);

}  // namespace economy
