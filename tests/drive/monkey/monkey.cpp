/*
 * Plays the game as a chain of lives on one save folder until the requested frames are used up.
 * Each life is a new Session that Hands plays while ScreenWatch looks on; at its end the server
 * clock passes into the options for the next life and the save folder is checked. The frame total,
 * the last deeds and the keepsakes pass between lives through the fields of Run. An exception
 * during play is thrown again with the seed, the restart, the frame and those deeds.
 */
#include "drive/monkey/monkey.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <limits>
#include <ostream>
#include <random>

#include "drive/keepsakes.h"
#include "drive/monkey/hands.h"
#include "drive/monkey/starting_save.h"
#include "drive/monkey/watch.h"
#include "runtime/diagnostics.h"
#include "runtime/engine.h"

namespace drive {
namespace {

using runtime::Error;

constexpr std::size_t kRememberedDeeds = 12;
constexpr long kCloseToTheEnd = 20;

class Run {
 public:
  Run(const support::SessionOptions& options, const MonkeyRequest& request, const support::Session::Boot& boot,
      std::ostream& out)
      : options_(options), request_(request), boot_(boot), out_(out), chance_(options.seed.value_or(1)) {
    // Changes only Run's own copy of the options; the caller's stay as they were.
    options_.echo_output = false;
  }

  void go() {
    prepare_save(options_, request_.start);
    check_save_folder(options_.save_dir);
    while (frames_ < request_.frames) live_once();
  }

  std::string totals() const {
    return fmt::format("monkey: {} frames, {} deeds, {} restarts: no crash, stuck screen or bad save", frames_,
                       deeds_done_, lives_ - 1);
  }

 private:
  long next_span() {
    if (request_.frames_between_kills <= 0) return std::numeric_limits<long>::max();
    const double mean = static_cast<double>(request_.frames_between_kills);
    // The distribution takes a rate, hence 1 / mean. Adding 1 gives even a draw below 1 a span of
    // one frame.
    return 1 + static_cast<long>(std::exponential_distribution(1 / mean)(chance_));
  }

  void live_once() {
    support::SessionOptions life = options_;
    // With a base seed of 7 the lives get 7, 8, 9 and so on. chance_ is not seeded again, so the
    // hands continue one sequence through all lives.
    life.seed = options_.seed.value_or(1) + static_cast<std::uint64_t>(lives_++);
    // Declared outside the try block, so that the handler can still ask it for its frame count.
    support::Session game(life, boot_);
    try {
      play(game, next_span());
    } catch (const std::exception& error) {
      throw Error(fmt::format("seed {}, restart {}, frame {} of it: {}\nthe last deeds:{}", *life.seed, lives_ - 1,
                              game.frames_run(), error.what(), last_deeds()));
    }
    frames_ += game.frames_run();
    // The clocks go on from where they stood.
    options_.now = game.server_now();
    check_save_folder(options_.save_dir);
  }

  void play(support::Session& game, long span) {
    // Compares with what was kept at the end of the previous life, before any new deed can change
    // it; the first life has nothing to compare.
    if (kept_) expect_kept(*kept_, game, frames_);
    Hands hands(game, chance_);
    ScreenWatch watch;
    const long last = std::min(span, request_.frames - frames_);
    while (game.frames_run() < last && !game.has_quit()) {
      // Near its end the life runs to the very frame that was drawn, so that kills land anywhere.
      if (last - game.frames_run() < kCloseToTheEnd) {
        // With last at 1000 and 985 frames run, this waits exactly 15. Further from the end a deed
        // is not cut short, so a long one may carry the life past last.
        game.wait(static_cast<int>(last - game.frames_run()));
        break;
      }
      // Taken before act(), which itself runs frames.
      const long began_at = frames_ + game.frames_run();
      remember(hands.act());
      if (request_.prints_deeds) out_ << began_at << ' ' << deeds_.back() << '\n';
      watch.look(game, is_waiting_rightly(hands.is_outage()));
    }
    // Read while the session still exists; live_once() destroys it on return.
    kept_ = keepsakes();
    if (game.has_output("is damaged")) throw Error("the game found a damaged save file");
    for (const std::string& asset : game.engine().console.bad_assets()) throw Error(asset);
  }

  void remember(std::string deed) {
    ++deeds_done_;
    deeds_.push_back(std::move(deed));
    if (deeds_.size() > kRememberedDeeds) deeds_.pop_front();
  }

  std::string last_deeds() const {
    std::string list;
    for (const std::string& deed : deeds_) list += "\n  " + deed;
    return list;
  }

  support::SessionOptions options_;
  // This and the next two fields are references, so a Run must not outlive the arguments it was
  // made from.
  const MonkeyRequest& request_;
  const support::Session::Boot& boot_;
  std::ostream& out_;
  std::mt19937_64 chance_;
  std::deque<std::string> deeds_;
  std::optional<Keepsakes> kept_;
  long frames_ = 0;
  long deeds_done_ = 0;
  int lives_ = 0;
};

}  // namespace

void run_monkey(const support::SessionOptions& options, const MonkeyRequest& request, std::ostream& out,
                const support::Session::Boot& boot) {
  Run run(options, request, boot, out);
  run.go();
  out << run.totals() << std::endl;
}

}  // namespace drive
