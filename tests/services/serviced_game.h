#pragma once

#include <string>
#include <vector>

#include "core/game_phase.h"
#include "platform/platform.h"
#include "runtime/json_fwd.h"
#include "support/test_game.h"

namespace services {

class FakeLevel : public runtime::Object, public core::PuzzleLevel {};

// The services under a bare menu, in debug mode so that they log. The floors above only note what they are asked.
class ServicedGame : public support::TestGame {
 protected:
  // Long enough for the store to answer a purchase and for the pop-up of its result to stand.
  static constexpr int kSettleFrames = 150;

  // As far as the intro gets before the player's first tap.
  void launch_to_intro(platform::System system);
  void finish_intro();
  void launch(platform::System system);

  void settle() { game->wait(kSettleFrames); }
  // Lets the pop-up or page stand, taps the text and lets things follow.
  void choose(const std::string& text);
  template <class Event>
  void send(Event event) {
    game->engine().events.post(std::move(event));
    game->wait();
  }

  platform::Platform& phone() { return game->platform(); }
  // What went to the device since the last call, of one kind.
  std::vector<runtime::Json> take_sent(const std::string& kind);
  void configure(const std::string& json) const { write_data("config.json", json); }

  std::vector<std::string> asked;
};

using Asked = std::vector<std::string>;

}  // namespace services
