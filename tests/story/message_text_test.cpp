/*
 * Checks what happens to a written message on its way to the chat: it is cut into numbered parts,
 * its variables are filled, a final dot is dropped and a tag decides its kind. FullId names one
 * part by node id and part number, and converts to and from a decimal number and a text.
 */
#include "story/message_text.h"

#include <gmock/gmock.h>

#include "story/chat_message.h"
#include "support/test_game.h"

namespace story {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(MessageText, IsCutAtEachSeparatorWithOneCharacterOnEitherSide) {
  EXPECT_THAT(message_split("A\n---\nB\n---\nC"), ElementsAre(FieldsAre("A", 1), FieldsAre("B", 2), FieldsAre("C", 3)));
  // The cut removes one character on each side whatever it is: newlines above, the letters B and C
  // here.
  EXPECT_THAT(message_split("AB---CD"), ElementsAre(FieldsAre("A", 1), FieldsAre("D", 2)));
  EXPECT_THAT(message_split("Один\n---\nдва"), ElementsAre(FieldsAre("Один", 1), FieldsAre("два", 2)));
  // Text without a separator is part 0; the parts of a cut text count from 1.
  EXPECT_THAT(message_split("A - B"), ElementsAre(FieldsAre("A - B", 0)));
}

TEST(MessageText, LosesASingleFinalDotOnly) {
  // White space after a single final dot goes with it, but stays when there is no such dot. A
  // no-break space does not count as white space, so the dot before it remains.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"word.", "word"}, {"word. \n", "word"},   {"word..", "word.."}, {"word...", "word..."},
      {".", "."},        {"word \n", "word \n"}, {"!.", "!"},          {"Да.\u00a0", "Да.\u00a0"},
      {"", ""},          {"a.b", "a.b"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(message_text_remove_last_dot(text), shown) << text;
}

TEST(MessageText, FillsEachKnownVariableAndStopsAtAnUnknownOne) {
  // An unknown name ends the filling, so a known one after it stays as written.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Call @site_admin@ now", "Call 103566 now"},
      {"@fred_solt@ or @bella_s_sister@", "742224 or 383245"},
      {"mail me @ home", "mail me @ home"},
      {"@nobody@ and @fred_solt@", "@nobody@ and @fred_solt@"},
      {"costs 5 @$@", "costs 5 ₵"},
  };
  for (const auto& [text, filled] : cases) EXPECT_EQ(message_find_and_insert_variables(text), filled) << text;
}

TEST(FullId, ReadsBackTheSamePartFromItsNumberAndItsText) {
  // The part is held in hundredths: 1.07 is node 1, part 7, and 12.1 is part 10, not part 1.
  EXPECT_EQ(FullId::from_number(1.07), (FullId{1, 7}));
  EXPECT_EQ((FullId{1, 7}).number(), 1.07);
  EXPECT_EQ(FullId::from_number(12.03), (FullId{12, 3}));
  EXPECT_EQ(FullId::from_number(-12.1), (FullId{12, 10, true}));
  EXPECT_EQ((FullId{12, 10}).text(), "12.10");
  EXPECT_EQ((FullId{12, 0}).text(), "12");
  EXPECT_EQ(FullId::from_text("12.03"), (FullId{12, 3}));
  EXPECT_EQ(FullId::from_text("12x"), std::nullopt);
}

using MessageParts = support::TestGame;

TEST_F(MessageParts, AreNumberedOnTheNodesOwnTextAndCappedAtTheLast) {
  const PlotNode three{.tab_name = "T_Nowhere", .id = 5, .text = "A\n---\nB\n---\nC"};
  const PlotNode one{.tab_name = "T_Nowhere", .id = 5, .text = "Only"};

  EXPECT_EQ(message_get_number_of_sub_messages(three), 3);
  // Asking for part 0 gives the first part, and 7 is capped to the third.
  EXPECT_THAT(message_get_sub_message(three, 0), FieldsAre("A", 1));
  EXPECT_THAT(message_get_sub_message(three, 2), FieldsAre("B", 2));
  EXPECT_THAT(message_get_sub_message(three, 7), FieldsAre("C", 3));
  EXPECT_THAT(message_get_sub_message(one, 5), FieldsAre("Only", 0));
  EXPECT_EQ(message_get_first_sub_id(three), (FullId{5, 1}));
  EXPECT_EQ(message_get_first_sub_id(one), (FullId{5, 0}));
  EXPECT_EQ(message_get_last_sub_id(three), (FullId{5, 3}));
}

TEST_F(MessageParts, TakeTheirKindFromTheFirstTagThatApplies) {
  const PlotNode node{.tab_name = "T_Nowhere", .id = 1, .actor_name = "Michael"};
  const struct {
    std::string_view text;
    MessageKind kind;
    std::string_view shown;
  } cases[] = {
      {"PHOTO:photo_bar VIDEO:video_snow", MessageKind::video, "video_snow"},
      {"EMPTY:2 FILE:notes.pdf", MessageKind::pause, "2 FILE:notes.pdf"},
      {"FILE:notes.pdf", MessageKind::file, "notes.pdf"},
      {"GROUP:Alison joined.", MessageKind::group_notice, "Alison joined."},
      {"Call @site_admin@.", MessageKind::text, "Call 103566"},
  };
  // The tags are tried in a fixed order, not by their place in the text: VIDEO wins though PHOTO
  // is written first. What follows the winning tag is shown, even another tag.
  for (const auto& [text, kind, shown] : cases) {
    const ChatMessage message = message_convert_to_chat_message(node, {std::string(text)});
    EXPECT_EQ(message.kind, kind) << text;
    EXPECT_EQ(message.text, shown) << text;
  }
  // The pause of 2 becomes 120, a factor of 60.
  EXPECT_EQ(message_convert_to_chat_message(node, {"EMPTY:2"}).empty_typing_time, 120);
}

}  // namespace
}  // namespace story
