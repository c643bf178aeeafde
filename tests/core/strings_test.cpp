/*
 * Checks the text helpers, the JSON minifier and the debug log by their exact results. The strings
 * mix Latin and Cyrillic letters, so that code which counts bytes instead of characters would give
 * other lengths and cuts.
 */
#include "core/strings.h"

#include <gmock/gmock.h>

#include "core/debug.h"
#include "core/json_minify.h"
#include "runtime/world.h"
#include "support/test_game.h"

namespace core {
namespace {

using testing::ElementsAre;

TEST(Strings, SplittingKeepsEmptyPieces) {
  EXPECT_THAT(string_split("a,b,,c", ","), ElementsAre("a", "b", "", "c"));
  EXPECT_THAT(string_split("--a--", "--"), ElementsAre("", "a", ""));
  // An empty text still gives one piece, and an empty separator leaves the text whole.
  EXPECT_THAT(string_split("", ","), ElementsAre(""));
  EXPECT_THAT(string_split("a,b", ""), ElementsAre("a,b"));
}

TEST(Strings, LengthsCountCharacters) {
  // The dots count towards the limit: 7 characters and 3 dots make 10. A limit of 2 leaves room
  // for dots alone, and a negative one gives nothing.
  EXPECT_EQ(string_clipper("Привет, это я", 10), "Привет,...");
  EXPECT_EQ(string_clipper("Привет", 6), "Привет");
  EXPECT_EQ(string_clipper("Привет", 2), "..");
  EXPECT_EQ(string_clipper("Привет", -5), "");
  EXPECT_EQ(string_reverse("да₵1"), "1₵ад");
  EXPECT_EQ(string_space_separate("383245", 3), "383 245");
  EXPECT_EQ(string_space_separate("383", 3), "383");
}

// A Cyrillic first letter leaves Latin letters as they are, while a Latin one changes both
// alphabets. A digit in front changes nothing.
TEST(Strings, TheFirstLetterPicksTheCaseRule) {
  EXPECT_EQ(string_lower_case("ЖИЗНЬ VIP"), "жизнь VIP");
  EXPECT_EQ(string_upper_case("жизнь vip"), "ЖИЗНЬ vip");
  EXPECT_EQ(string_lower_case("MÜNZE ЁЖ ×"), "münze ёж ×");
  EXPECT_EQ(string_lower_case("Étoile"), "étoile");
  EXPECT_EQ(string_upper_case("étoile, cœur, três, ёж ÷"), "ÉTOILE, CŒUR, TRÊS, ЁЖ ÷");
  EXPECT_EQ(string_lower_case("5 COINS"), "5 COINS");
}

TEST(Strings, AFileSizeFollowsFromTheName) {
  EXPECT_EQ(file_get_random_size("abc"), "0.51 MB");
  EXPECT_EQ(file_get_random_size("123"), "0 MB");
  EXPECT_EQ(file_get_random_size(""), "0 MB");
}

TEST(Minifier, DropsBlanksAndFractionZerosButNothingInStrings) {
  // 1.500 loses its end zeros and 10.0 its point as well, but the zeros of 100 belong to the
  // number and stay.
  EXPECT_EQ(json_minifying("[ 1.500,\t2.50,\r\n10.0, 0.05, 100, -4.0, 0.0, 1.0e+05 ]"),
            "[1.5,2.5,10,0.05,100,-4,0,1e+05]");
  EXPECT_EQ(json_minifying(R"({ "a \" 1.0": "b\\", "c": 1.0 })"), R"({"a \" 1.0":"b\\","c":1})");
  // The text ends inside a string, right after a backslash, and must come back unchanged.
  EXPECT_EQ(json_minifying(R"("cut \)"), R"("cut \)");
}

class o_talker : public runtime::Object {
  void on_step() override { log("file", 0.5105, 3); }
};

using Debug = support::TestGame;

TEST_F(Debug, TheLogSpeaksOnlyInDebugModeAndNamesItsObject) {
  runtime::create<o_talker>(0);
  game->wait();
  EXPECT_FALSE(game->has_output("file::"));
  debug_set_debug_mode(true);
  game->wait();
  // The number is cut to two decimals, 0.5105 to 0.51, and the line begins with the object that
  // was running.
  EXPECT_TRUE(game->has_output("o_talker :: 12:00:00 -> file::0.51::3::"));
}

}  // namespace
}  // namespace core
