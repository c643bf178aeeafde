#pragma once

#include <memory>
#include <string>

#include "platform/machine.h"

namespace platform {

// The computer that the game really runs on. Its audio device opens with the first sound.
std::unique_ptr<Machine> make_desktop();

// "quendrel" in the user's XDG data folder.
std::string default_save_folder();
// Two letters from the locale; "en" when it names no language.
std::string system_language();

}  // namespace platform
