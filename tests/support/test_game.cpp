/*
 * Sets up a game on two temporary folders and starts it through relaunch, which tests also use to
 * restart it. Missing assets are reported before a game goes, at a relaunch and at the end of the
 * test.
 */
#include "support/test_game.h"

#include "runtime/engine.h"

namespace support {
namespace {

void expect_no_bad_assets(Session* session) {
  if (!session) return;
  for (const std::string& line : session->engine().console.bad_assets()) ADD_FAILURE() << line;
}

}  // namespace

TestGame::TestGame() {
  options.save_dir = save_folder.path();
  options.data_dir = data_folder.path();
  options.seed = 1;
  options.echo_output = false;
  relaunch();
}

TestGame::~TestGame() { expect_no_bad_assets(game.get()); }

void TestGame::relaunch(Session::Boot boot) {
  expect_no_bad_assets(game.get());
  std::optional<runtime::Datetime> reached;
  // Launched at 12:00 and run until 12:05, the next game starts at 12:05, by the server's clock.
  // If the test has changed options.now, that time wins.
  if (game && launched_at_ == options.now) reached = game->server_now();
  // The old game must be gone before the new one is built, as assigning over it would have both
  // alive at once.
  game.reset();
  options.now = launched_at_ = reached.value_or(options.now);
  game = std::make_unique<Session>(options, std::move(boot));
}

}  // namespace support
