/*
 * Pins down the small value helpers of the runtime: dates, digests, text, JSON, colours, random
 * numbers and layered data folders. The tests share no state, and each feeds literal input to one
 * helper and compares the result with a known answer. Much of the input is malformed on purpose,
 * because these helpers must answer it with an empty result, a replacement or a named error.
 */
#include <gmock/gmock.h>

#include <set>
#include <utility>

#include "runtime/color.h"
#include "runtime/data_folders.h"
#include "runtime/datetime.h"
#include "runtime/diagnostics.h"
#include "runtime/digest.h"
#include "runtime/json.h"
#include "runtime/random.h"
#include "runtime/utf8.h"
#include "support/temp_folder.h"

namespace runtime {
namespace {

TEST(Datetime, CountsDaysFrom1899AndKeepsWholeSeconds) {
  const Datetime leap_day = Datetime::parse("2024-02-29 18:00:00").value();
  // The whole part counts days and the fraction is the time of day: 18:00 is three quarters of a
  // day.
  EXPECT_EQ(leap_day.days, 45351.75);
  EXPECT_EQ(leap_day.weekday(), 4);
  // One second is 1/86400 of a day, which a double cannot hold exactly, so a missing rounding step
  // would show up as a second that is one too low.
  for (int seconds = 0; seconds < 5000; ++seconds) {
    const Datetime later = leap_day.plus_seconds(seconds);
    ASSERT_EQ(later.civil().second, seconds % 60);
    ASSERT_EQ(seconds_between(leap_day, later), seconds);
  }
  EXPECT_EQ(Datetime{1e300}.civil().year, 9999);
  // The fourth text has a one-digit month but a trailing space, which gives it the 19 characters
  // of a valid one; a check of the length alone would let it through.
  for (const char* bad : {"", "2023-02-29 00:00:00", "2024-01-01 24:00:00", "2024-1-01 00:00:00 ", "<html>"}) {
    EXPECT_FALSE(Datetime::parse(bad)) << bad;
  }
}

TEST(Digest, MatchesKnownAnswersAndRefusesBadBase64) {
  EXPECT_EQ(sha1_hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(base64_encode("fooba"), "Zm9vYmE=");
  // The explicit length keeps the two zero bytes, which would otherwise end the string.
  for (const std::string& bytes : {std::string(), std::string("a"), std::string("a\0\0", 3), std::string("a\xFF")}) {
    EXPECT_EQ(base64_decode(base64_encode(bytes)), bytes);
  }
  for (const char* bad : {"abc", "ab=c", "a!!!", "===="}) EXPECT_FALSE(base64_decode(bad)) << bad;
}

TEST(Utf8, CountsCodePointsAndSurvivesBrokenBytes) {
  EXPECT_EQ(utf8_length("жé₵"), 3);
  EXPECT_EQ(utf8_substring("жé₵!", 1, 2), "é₵");
  // The last two bytes begin a three-byte character that is cut off, and each becomes a
  // replacement character of its own.
  EXPECT_EQ(utf8_encode(utf8_decode("a\xE2\x82")), "a\uFFFD\uFFFD");
}

TEST(Json, RefusesHostileInputAndNamesTheSource) {
  EXPECT_FALSE(json_parse(std::string(100000, '[') + std::string(100000, ']')));
  EXPECT_FALSE(json_int(1e12));
  EXPECT_FALSE(json_int(1.5));
  // Asking a number for a member gives null, and so does asking that null, so lookups can be
  // chained without checks between them.
  EXPECT_TRUE(json_member(json_member(Json(3), "a"), "b").is_null());
  EXPECT_THAT([] { json_parse_or_throw("{\"a\":", "level.save"); },
              testing::ThrowsMessage<Error>(testing::StartsWith("level.save: not valid JSON")));
}

TEST(Color, ComesFromHueSaturationAndValue) {
  // Hue runs from 0 to 1 and wraps, so 1 is red again. A channel of 0.5 is 127.5 of 255 and rounds
  // up to 0x80.
  const std::pair<Hsv, std::uint32_t> cases[] = {{{0, 1, 1}, 0xFF0000U},         {{1.0 / 3, 1, 1}, 0x00FF00U},
                                                 {{5.0 / 6, 1, 1}, 0xFF00FFU},   {{0.5, 0, 0.5}, 0x808080U},
                                                 {{2.0 / 3, 0.5, 1}, 0x8080FFU}, {{1, 1, 1}, 0xFF0000U}};
  for (const auto& [hsv, rgb] : cases) EXPECT_EQ(from_hsv(hsv), color_hex(rgb)) << rgb;
}

TEST(Random, IntegersIncludeBothEnds) {
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 100; ++i) seen.insert(random.integer(-1, 1));
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
}

TEST(DataFolders, TheFirstFolderWinsAndNoNameLeavesThem) {
  const support::TempFolder root;
  root.write("own/levels/a", "own");
  root.write("shipped/levels/a", "shipped");
  root.write("shipped/levels/b", "b");
  root.write("secret", "!");
  const DataFolders data({root.path("own"), root.path("shipped")});
  EXPECT_EQ(data.read("levels/a"), "own");
  EXPECT_THAT(data.list("levels"), testing::ElementsAre("a", "b"));
  // Both refused paths lead to a file that exists, so the refusal comes from the name and not from
  // a failed read.
  EXPECT_FALSE(data.read("../secret"));
  EXPECT_FALSE(data.read(root.path("secret")));
}

}  // namespace
}  // namespace runtime
