#include "tools/dialogue/reputation_report.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "core/strings.h"
#include "tools/dialogue/plot_fixture.h"

namespace tools {
namespace {

using story::NodeType;
using ReputationReport = PlotFixture;

// The report's lines for one character, without its key: "Day 0;     +1;     -1" and so on.
std::vector<std::string> days_of(const std::string& report, std::string_view character) {
  const std::vector<std::string> lines = core::string_split(report, "\n");
  const auto key = std::ranges::find(lines, character);
  if (key == lines.end() || lines.end() - key < 18) return {};
  return {key + 1, key + 18};
}

std::string day_line(int day, int plus, int minus) { return fmt::format("Day {};     +{};     -{}", day, plus, minus); }

TEST_F(ReputationReport, CountsBothAnswersOfAForkForTheCharacterTheyReplyTo) {
  // Michael's fork, whose arms meet at 6; the answer 8 comes after a pause, and the branch ends at 9.
  add_tab("T_Michael",
          {message(1, "Michael", "start", "D2_1"), answer(2, "yes", 1), answer(3, "no", -1),
           message(4, "Michael", "good"), message(5, "Michael", "bad"), message(6, "Michael", "anyway"),
           node_of(7, NodeType::delay), answer(8, "fine", 1), message(9, "Michael", "bye"),
           message(10, "Michael", "too late", "D17_1"), answer(11, "uncounted", 1), message(12, "Michael", "end")},
          {{1, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {10, 11}, {11, 12}});
  // A group in which the player takes part: each answer counts for whoever spoke before it.
  add_tab("T_General",
          {message(1, "Helen", "hi", "4-1"), answer(2, "hi Helen", 1), message(3, "Michael", "and me?"),
           answer(4, "no", -1), answer(5, "PHOTO:me", 1), message(6, "Helen", "ok")},
          {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}});
  // The player only reads this one.
  add_tab("T_Alison_Michael", {message(1, "Michael", "psst", "4-1"), answer(2, "?", 1), message(3, "Michael", "x")},
          {{1, 2}, {2, 3}});
  // The walk after the fork starts at 4, to which 5 leads back.
  add_tab("T_Wife",
          {message(1, "Wife", "fork", "3-1"), answer(2, "x", 1), answer(3, "y", -1), message(4, "Wife", "meet"),
           answer(5, "round", 1), message(6, "Wife", "never")},
          {{1, 2}, {1, 3}, {2, 4}, {3, 4}, {4, 5}, {5, 4}});

  const std::string report = kivra_reputation_process_plot();
  const std::vector<std::string> michael = days_of(report, "Michael");
  ASSERT_EQ(michael.size(), 17U) << report;
  EXPECT_EQ(michael[2], day_line(2, 2, 1));
  EXPECT_EQ(michael[4], day_line(4, 0, 1));
  EXPECT_EQ(days_of(report, "Helen")[4], day_line(4, 1, 0));
  EXPECT_EQ(days_of(report, "Wife")[3], day_line(3, 2, 1));
  for (const std::string_view character : {"Alison", "Zavadski", "Advocate", "Fake_maman", "Bella's_father"}) {
    const std::vector<std::string> days = days_of(report, character);
    ASSERT_EQ(days.size(), 17U) << character;
    for (int day = 0; day < 17; ++day) EXPECT_EQ(days[static_cast<std::size_t>(day)], day_line(day, 0, 0)) << character;
  }
  EXPECT_TRUE(report.starts_with("\nMichael\nDay 0;"));
  EXPECT_EQ(std::ranges::count(report, '\n'), 8 * 19);
}

}  // namespace
}  // namespace tools
