/*
 * Boots a game that already has a main save, so that the intro hands over at once, and dials by
 * pressing the keys on the screen. The constructor has launched the game before a test body runs,
 * so a test that changes the options must call launch again.
 */
#pragma once

#include <algorithm>

#include "app/boot.h"
#include "core/value_files.h"
#include "messenger/calls/keypad.h"
#include "runtime/world.h"
#include "shell/menu.h"
#include "support/test_game.h"

namespace app {

// The whole game past its intro, with the means to dial.
class PhoneCalls : public support::TestGame {
 protected:
  PhoneCalls() {
    write_save(core::kMainSaveFile, "{}");
    launch();
  }

  void launch() {
    relaunch(boot_game);
    game->wait(10);
  }
  void tap_handset(messenger::Column column = messenger::Column::middle) {
    game->tap(messenger::call_grid_centre(column, messenger::kHandsetRow));
  }
  // On a fresh dial pad.
  void call(std::string_view number) {
    using messenger::kDialKeys;
    shell::menu_go_to(shell::Menu::settings);
    shell::menu_go_to(shell::Menu::calls);
    for (const char label : number) {
      // The key's place in the table gives its place on the screen, so each character of the
      // number must be the label of a dial key.
      const auto* key = std::ranges::find(kDialKeys, label, &messenger::DialKey::label);
      game->tap(messenger::dial_key_centre(key - kDialKeys.begin()));
    }
    tap_handset();
  }
};

}  // namespace app
