#pragma once

namespace app {

// Each fills an empty world.
void boot_game();
void boot_editor();

}  // namespace app
