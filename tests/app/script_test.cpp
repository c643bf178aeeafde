/*
 * Feeds short scripts to a game on a first launch and compares what they print, how they fail and
 * whether they repeat. Every script gets its own save folder and the same seed, so a difference
 * between two runs can come from neither.
 */
#include "drive/script.h"

#include <gmock/gmock.h>

#include <sstream>

#include "app/boot.h"
#include "app/command_line.h"
#include "runtime/data_folders.h"
#include "runtime/diagnostics.h"
#include "support/temp_folder.h"

namespace drive {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Plays the script from a first launch and gives what it printed.
std::string output_of(const std::string& script) {
  const support::TempFolder save;
  support::Session game({{.save_dir = save.path(), .seed = 7}}, app::boot_game);
  std::istringstream in(script);
  std::ostringstream out;
  run_script(game, in, out);
  return out.str();
}

// The comment and the wait print nothing, echo keeps both spaces, and a file that does not exist
// prints a word instead of failing.
TEST(Script, PrintsInTheAgreedForms) {
  EXPECT_THAT(
      output_of("# a comment\nwait 1\necho two  words\npixel 1 1\nfile nothing\nfile settings\ntexts\n"),
      testing::ContainsRegex("^two  words\n#000000\nmissing\n\\{\"language\":0\\}\n[0-9]+\t[0-9]+\tAttention!\n"));
}

TEST(Script, TellsAFailedExpectationFromBadUsage) {
  for (const char* line : {"tap-text no such text", "wait-text no such text", "type 5", "expect-file player x"}) {
    EXPECT_THAT([&] { output_of(line); }, ThrowsMessage<runtime::Error>(HasSubstr(line)));
  }
  for (const char* line : {"jump", "tap 1", "tap 1 2 3", "wait -1", "key Any", "network maybe"}) {
    EXPECT_THAT([&] { output_of(std::string("\n") + line); }, ThrowsMessage<app::BadUsage>(HasSubstr("line 2")));
  }
}

TEST(Script, TheSameSeedGivesTheSameSavesAndPixels) {
  const support::TempFolder pictures;
  const auto play = [&](const std::string& picture) {
    const std::string saves =
        output_of("tap 320 600\nwait 600\ntap 320 200\nwait 900\nfile chat.quendrel_save\nfile player\nscreenshot " +
                  pictures.path(picture));
    return saves + runtime::read_file(pictures.path(picture)).value();
  };
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing the bytes of two whole pictures.
  EXPECT_TRUE(play("first.png") == play("second.png"));
}

}  // namespace
}  // namespace drive
