#pragma once

#include "drive/monkey/monkey.h"

namespace drive {

// Plays the game on the options' save folder until it stands where the request says.
void prepare_save(const support::SessionOptions& options, StartingSave start);

}  // namespace drive
