#pragma once

#include <optional>
#include <string_view>

#include "story/branch_starts.h"

// Service codes that carry a target: seven digits that vouch for it, then "*" and the target. The digits come from
// the target as it is typed, so "5" and "05" have different codes.
namespace app {

// Each gives nothing for a text that is no code of its kind.
std::optional<story::DayBranch> calls_dialog_jump_code_validate(std::string_view text);
std::optional<int> calls_level_list_unlock_code_validate(std::string_view text);
std::optional<int> calls_level_list_lock_code_validate(std::string_view text);

}  // namespace app
