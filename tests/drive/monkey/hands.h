#pragma once

#include <array>
#include <optional>
#include <random>
#include <string>

#include "runtime/geometry.h"
#include "support/session.h"

namespace drive {

// A player who touches anything: random taps, drags and keys, answers to dialogs, outages of the network and the
// server, clock jumps, deep links and notifications. Its choices follow its own generator, not the game's.
class Hands {
 public:
  Hands(support::Session& game, std::mt19937_64& chance) : game_(game), chance_(chance) {}

  // Does one random deed, and says what it did.
  std::string act();
  // While the network or the server is out, a screen may rightly wait.
  bool is_outage() const { return is_network_off_ || is_server_off_; }

 private:
  struct Deed {
    int weight;
    std::string (Hands::*run)();
  };

  int number(int low, int high);
  double real(double low, double high);
  runtime::Vec2 anywhere();
  template <class Choice, std::size_t Count>
  const Choice& one_of(const std::array<Choice, Count>& choices) {
    return choices[static_cast<std::size_t>(number(0, static_cast<int>(Count) - 1))];
  }
  void end_outages();
  std::optional<std::string> close_save_notice();
  bool passes_over(const std::string& text);

  std::string tap_text();
  std::string tap_anywhere();
  std::string drag();
  std::string wait();
  std::string press_key();
  std::string hold_win_key();
  std::string type();
  std::string wheel();
  std::string pinch();
  std::string cut_network();
  std::string cut_server();
  std::string jump_clocks();
  std::string shift_device_clock();
  std::string open_link();
  std::string open_push();
  std::string steer_services();

  static const std::array<Deed, 16> kDeeds;

  support::Session& game_;
  std::mt19937_64& chance_;
  bool is_network_off_ = false;
  bool is_server_off_ = false;
  long outage_ends_at_ = 0;
};

}  // namespace drive
