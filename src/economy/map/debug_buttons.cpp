/*
 * Offers debug commands as a column of buttons on the level map. create() makes one button for
 * each command in the table, step() runs the command of a clicked button, and destroy() removes
 * the widgets. Buttons and commands are matched by index alone, so both must keep the same order.
 */
#include "economy/map/debug_buttons.h"

#include <array>

#include "core/debug.h"
#include "economy/level_progress.h"
#include "economy/map/pager.h"
#include "shell/menu.h"

namespace economy {
using namespace runtime;

namespace {

constexpr double kMargin = 10;

void unlock_without_hack(Pager& pager, int count) {
  game_level_list_unlock(count);
  pager.game_switch_level_group(level_progress().newest_group());
  // Has to follow the unlock, which clears the hack flag. A count above kGroupCount unlocks
  // nothing, yet the newest group is still marked as hacked.
  game_set_hacked_status(true);
}

struct Command {
  const char* label;
  void (*run)(Pager&);
};

constexpr std::array<Command, 4> kCommands{{
    {"Unlock all level lists", [](Pager& pager) { unlock_without_hack(pager, kGroupCount); }},
    {"Unlock next level list",
     [](Pager& pager) { unlock_without_hack(pager, level_progress().number_of_unlocked_groups + 1); }},
    {"Lock all level lists", [](Pager&) { game_level_list_hide_all(); }},
    {"Disable Hack", [](Pager&) { game_set_hacked_status(false); }},
}};

}  // namespace

void MapDebugButtons::create() {
  Vec2 corner{kMargin, shell::menu_top_height() + kMargin};
  for (const Command& command : kCommands) {
    shell::o_button& button = shell::ui_button_create(corner, command.label);
    button.visible = core::debug_is_debug_mode();
    // Steps down by the real height of the button just made, so differing sizes do not overlap.
    corner.y += button.size().y + kMargin;
    buttons_.emplace_back(button);
  }
}

void MapDebugButtons::destroy() const {
  for (const auto& button : buttons_) button.destroy();
}

void MapDebugButtons::step(Pager& pager, bool is_map_visible) const {
  for (std::size_t index = 0; index < buttons_.size(); ++index) {
    if (buttons_[index]->is_clicked) kCommands[index].run(pager);
    buttons_[index]->visible = is_map_visible && core::debug_is_debug_mode();
  }
}

}  // namespace economy
