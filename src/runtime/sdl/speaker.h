#pragma once

#include <memory>

#include "runtime/mixer.h"

namespace runtime {

// The machine's audio device, or silence when it has none.
std::unique_ptr<AudioOutput> open_speaker();

}  // namespace runtime
