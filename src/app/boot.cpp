#include "app/boot.h"

namespace app {

void boot_game() {}

void boot_editor() {}

}  // namespace app
