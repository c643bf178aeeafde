#pragma once

#include <nlohmann/json_fwd.hpp>

namespace runtime {

// Headers include this one; the whole of "runtime/json.h" is slow to compile.
using Json = nlohmann::json;

}  // namespace runtime
