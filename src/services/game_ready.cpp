/*
 * True only while the menu object exists and no intro is running.
 */
#include "services/game_ready.h"

#include "core/game_phase.h"
#include "shell/menu.h"

namespace services {

bool is_game_ready() { return runtime::exists<shell::o_menu_top_and_bottom>() && !core::is_intro_running(); }

}  // namespace services
