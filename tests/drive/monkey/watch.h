#pragma once

#include <cstddef>
#include <string>

#include "support/session.h"

namespace drive {

// Notices a stuck screen: one on which, for a long stretch of a player's taps, drags and keys, nothing that is
// drawn appears, goes or moves. Spinning, blinking and fading do not count as change, so a screen that only
// animates while it ignores the player is stuck too. A wait on an outage is not, nor a lesson of the puzzle that
// takes only the one move it shows, which random hands may take long to find.
class ScreenWatch {
 public:
  // About four minutes of the player's hands on a screen that does not answer.
  static constexpr long kStuckFrames = 15'000;

  // Throws a runtime::Error once the screen has been stuck for too long.
  void look(support::Session& game, bool is_waiting_rightly);

 private:
  bool is_seen_ = false;
  std::size_t last_look_ = 0;
  long last_frame_ = 0;
  // Unchanged, not counting waits on outages.
  long stuck_frames_ = 0;
};

// Whether a screen may rightly ignore the player: the network or the server is out, or a lesson waits for its move.
bool is_waiting_rightly(bool is_outage);

// Each value file in the folder, and under it, must be one JSON object. Throws a runtime::Error naming the
// first that is not, and a stray temporary file, which only a broken write leaves.
void check_save_folder(const std::string& folder);

}  // namespace drive
