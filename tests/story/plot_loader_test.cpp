/*
 * Writes small story files, loads them and compares the reported faults with the expected wording.
 * A load reads the project file, which lists the tabs, and a dialog file for each tab. The fixture
 * writes a sound start chat but no dialog for T_Nowhere, so a test has to write that one, or
 * replace the project, before loading. The tests go from broken files and members of the wrong
 * type, through links and values that play cannot take, to stories that stop before an ending.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "runtime/diagnostics.h"
#include "story/plot_database.h"
#include "support/test_game.h"

namespace story {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PlotLoader : public support::TestGame {
 protected:
  // The story starts in a chat that says one line and ends; the cases are in the other tab, which nothing reaches.
  PlotLoader() {
    write_data("plot/PlotKeys.plotkeys", R"({"default": []})");
    // Jumps in the cases name a tab by these ids: 1 is T_Nowhere, 2 is T_Michael. The order counts
    // too, since a later test takes the first tab by its index.
    write_data("plot/quendrel.kivra", R"({"tabs": [{"name": "T_Nowhere", "id": 1}, {"name": "T_Michael", "id": 2}]})");
    // Node 1 is the line and node 2, of type 12, the ending. With this chat sound, a fault that is
    // reported comes from what the test itself wrote.
    write_start(R"({"id": 1, "type_of_node": 0, "actor_name": "Michael"}, {"id": 2, "type_of_node": 12})",
                R"({"begin_node_id": 1, "end_node_id": 2})");
  }

  // Takes the inside of each JSON list: entries with commas between them but no brackets around
  // them. The doubled braces are how fmt writes a single one. A second call replaces the dialog of
  // the call before, which the loops over cases rely on.
  void write_dialog(std::string_view nodes, std::string_view links = "") const {
    write_data("plot/T_Nowhere.dialog", fmt::format(R"({{"nodes": [{}], "links": [{}]}})", nodes, links));
  }
  // Replaces the start chat from the constructor, so the caller must supply a whole path to an
  // ending if the load is to succeed.
  void write_start(std::string_view nodes, std::string_view links = "") const {
    write_data("plot/T_Michael.dialog", fmt::format(R"({{"nodes": [{}], "links": [{}]}})", nodes, links));
  }

  // Each line that the load refused the story with; none when it loaded.
  static std::vector<std::string> refusal() {
    // Only PlotFaults is turned into lines. Another exception leaves this function and fails the
    // test, so it cannot pass for an empty list.
    try {
      load_plot_database();
    } catch (const PlotFaults& error) {
      std::vector<std::string> lines;
      // The lines keep the order in which the load found the faults, and the tests compare that
      // order as well as the wording. Each line starts with the path of its file.
      for (const PlotFault& fault : error.faults()) lines.push_back(fault.line());
      return lines;
    }
    // Reached when the load threw nothing, so an empty list means that the story was accepted.
    return {};
  }
};

TEST_F(PlotLoader, AMissingOrBrokenFileIsNamedWithItsFault) {
  const struct {
    std::string_view dialog;
    std::string_view fault;
  } cases[] = {
      {"", "plot/T_Nowhere.dialog: the file is missing"},
      {R"({"nodes": {}})", "plot/T_Nowhere.dialog: \"nodes\" is {}, not a list"},
      {R"({"links": []})", "plot/T_Nowhere.dialog: \"nodes\" is missing"},
      {R"([])", "plot/T_Nowhere.dialog: [], not an object"},
      {R"({"nodes": [)", "plot/T_Nowhere.dialog: not valid JSON"},
  };
  for (const auto& [dialog, fault] : cases) {
    // An empty dialog means that no file is written. That case has to be the first, because the
    // later ones leave a file behind that would no longer be missing.
    if (!dialog.empty()) write_data("plot/T_Nowhere.dialog", dialog);
    try {
      load_plot_database();
      // Reached only when the load failed to throw. It records the failure without leaving the
      // test, so the remaining cases still run.
      ADD_FAILURE() << dialog;
    } catch (const runtime::Error& error) {
      // A substring is enough here, so the message may hold more than the fault, such as what the
      // JSON reader has to say.
      EXPECT_THAT(error.what(), HasSubstr(fault)) << dialog;
    }
  }
}

// Each node holds one fault, named by the file, the tab and the node, or the node's place in the file while its id
// is unknown.
TEST_F(PlotLoader, RefusesANodeOfNoTypeAndEachMemberThatItsTypeCannotPlay) {
  const struct {
    // The inside of the "nodes" list, which may hold more than one node: the last case needs two
    // to use the id 4 twice.
    std::string_view node;
    // The line without its file name, which the loop puts in front. A value is quoted as JSON
    // writes it, so the text "0" can be told from the number 0. Texts are not turned into numbers,
    // and a fraction is not rounded to a whole number.
    std::string_view fault;
  } cases[] = {
      {R"({"id": 4, "type_of_node": 42})", R"(T_Nowhere 4: "type_of_node" is 42, which is no node type (0 to 13))"},
      {R"({"id": 4, "type_of_node": -1})", R"(T_Nowhere 4: "type_of_node" is -1, which is no node type (0 to 13))"},
      {R"({"id": 4, "type_of_node": 2.5})", R"(T_Nowhere 4: "type_of_node" is 2.5, not a whole number)"},
      {R"({"id": 4, "type_of_node": "0", "actor_name": "Wife"})",
       R"(T_Nowhere 4: "type_of_node" is "0", not a whole number)"},
      {R"({"id": 4})", R"(T_Nowhere 4: "type_of_node" is missing)"},
      {R"({"type_of_node": 12})", R"(T_Nowhere, entry 1 of "nodes": "id" is missing)"},
      {R"({"id": 4.5, "type_of_node": 12})", R"(T_Nowhere, entry 1 of "nodes": "id" is 4.5, not a whole number)"},
      {R"({"id": true, "type_of_node": 12})", R"(T_Nowhere, entry 1 of "nodes": "id" is true, not a whole number)"},
      {R"(5)", R"(T_Nowhere, entry 1 of "nodes": 5, not an object)"},
      // Messages.
      {R"({"id": 4, "type_of_node": 0, "actor_name": "Wife", "text": 12345})",
       R"(T_Nowhere 4: "text" is 12345, not a text)"},
      {R"({"id": 4, "type_of_node": 0, "text": "Hello"})", R"(T_Nowhere 4: "actor_name" is missing)"},
      {R"({"id": 4, "type_of_node": 0, "actor_name": 7, "text": "Hello"})",
       R"(T_Nowhere 4: "actor_name" is 7, not a text)"},
      {R"({"id": 4, "type_of_node": 0, "actor_name": "Wife", "relationships_action": 0.5})",
       R"(T_Nowhere 4: "relationships_action" is 0.5, not a whole number)"},
      {R"({"id": 4, "type_of_node": 0, "actor_name": "Player", "is_locked_by_reputation": true, "reputation_locker_value": 1})",
       R"(T_Nowhere 4: "reputation_locker_actor_name" is missing)"},
      {R"({"id": 4, "type_of_node": 0, "actor_name": "Player", "is_locked_by_reputation": 1,
           "reputation_locker_actor_name": "Wife", "reputation_locker_value": "1"})",
       R"(T_Nowhere 4: "reputation_locker_value" is "1", not a number)"},
      // The other types.
      {R"({"id": 4, "type_of_node": 1})", R"(T_Nowhere 4: "key_name" is missing)"},
      {R"({"id": 4, "type_of_node": 2, "key_name": "met", "is_true": 2})",
       R"(T_Nowhere 4: "is_true" is 2, not true, false, 1 or 0)"},
      {R"({"id": 4, "type_of_node": 3})", R"(T_Nowhere 4: "topic_start" is missing)"},
      {R"({"id": 4, "type_of_node": 3, "topic_start": {"tab_id": "1", "name": "x"}})",
       R"(T_Nowhere 4: "tab_id" of "topic_start" is "1", not a whole number)"},
      {R"({"id": 4, "type_of_node": 4, "actor_name": "Wife", "relationship_value": 1})",
       R"(T_Nowhere 4: "is_more_than" is missing)"},
      {R"({"id": 4, "type_of_node": 5, "actor_name": "Wife", "relationship_value": "high"})",
       R"(T_Nowhere 4: "relationship_value" is "high", not a number)"},
      {R"({"id": 4, "type_of_node": 5, "relationship_value": 1})", R"(T_Nowhere 4: "actor_name" is missing)"},
      {R"({"id": 4, "type_of_node": 6, "stars_count": 2.5})",
       R"(T_Nowhere 4: "stars_count" is 2.5, not a whole number)"},
      {R"({"id": 4, "type_of_node": 7})", R"(T_Nowhere 4: "list_number" is missing)"},
      {R"({"id": 4, "type_of_node": 8, "call_name": 3})", R"(T_Nowhere 4: "call_name" is 3, not a text)"},
      {R"({"id": 4, "type_of_node": 10, "delay_value": "soon"})",
       R"(T_Nowhere 4: "delay_value" is "soon", not a number)"},
      {R"({"id": 4, "type_of_node": 11})", R"(T_Nowhere 4: "time_delay_value" is missing)"},
      {R"({"id": 4, "type_of_node": 13, "call_number": [555]})", R"(T_Nowhere 4: "call_number" is [555], not a text)"},
      // What any node may carry.
      {R"({"id": 4, "type_of_node": 12, "short_name": 3})", R"(T_Nowhere 4: "short_name" is 3, not a text)"},
      {R"({"id": 4, "type_of_node": 12, "for_editor_only": 3})",
       R"(T_Nowhere 4: "for_editor_only" is 3, not an object)"},
      {R"({"id": 4, "type_of_node": 12}, {"id": 4, "type_of_node": 9})", R"(T_Nowhere 4: the id 4 is used twice)"},
  };
  for (const auto& [node, fault] : cases) {
    write_dialog(node);
    // Exactly one line must come back. The stars gate with a count of 2.5 also lacks the next node
    // that such a gate needs, yet only the count is named: a node with an unreadable member adds
    // no second fault about play.
    EXPECT_THAT(refusal(), ElementsAre(fmt::format("plot/T_Nowhere.dialog: {}", fault))) << node;
  }
}

TEST_F(PlotLoader, NamesEveryFaultOfEveryFileAndTheGameSeesThemAll) {
  // The first tab has a dialog, T_Gone has none, and the third entry lacks the name from which its
  // path would be made. T_Michael is left out of this project, and no line mentions it beside the
  // other faults.
  write_data("plot/quendrel.kivra",
             R"({"tabs": [{"name": "T_Nowhere", "id": 1}, {"name": "T_Gone", "id": 2}, {"id": 3}]})");
  // Node 1 is sound. Its link leads to node 2, which is refused for its type, and the link gets no
  // line of its own for that. The second link is refused because its "begin_node_id" is a text.
  write_dialog(
      R"({"id": 1, "type_of_node": 0, "actor_name": "Wife", "text": "Hello"},
                  {"id": 2, "type_of_node": 42}, {"id": 3, "type_of_node": 0, "actor_name": "Wife", "text": 12345},
                  {"id": 4, "type_of_node": 6})",
      R"({"begin_node_id": 1, "end_node_id": 2, "begin_socket_id": 1}, {"begin_node_id": "1", "end_node_id": 3})");
  // The order is part of the test: the faults of a tab's nodes, then those of its links, then the
  // next tab, and the project file's own fault last although that file lists the tabs.
  const std::vector<std::string> lines{
      R"(plot/T_Nowhere.dialog: T_Nowhere 2: "type_of_node" is 42, which is no node type (0 to 13))",
      R"(plot/T_Nowhere.dialog: T_Nowhere 3: "text" is 12345, not a text)",
      R"(plot/T_Nowhere.dialog: T_Nowhere 4: "stars_count" is missing)",
      R"(plot/T_Nowhere.dialog: T_Nowhere, entry 2 of "links": "begin_node_id" is "1", not a whole number)",
      "plot/T_Gone.dialog: the file is missing",
      R"(plot/quendrel.kivra: entry 3 of "tabs": "name" is missing)",
  };
  EXPECT_EQ(refusal(), lines);
  // The game stops at start with the same lines.
  try {
    // The first use of the database loads the story, so the exception comes out of this call and
    // not out of an explicit load.
    plot_database();
    ADD_FAILURE() << "the story loaded";
  } catch (const runtime::Error& error) {
    // One of the two sides is a std::string, so this compares characters and not pointers. The
    // message is all the lines with a newline between them and nothing before or after.
    EXPECT_EQ(error.what(), fmt::format("{}", fmt::join(lines, "\n")));
  }
}

// Only what a type needs must be there: the rest reads as empty, none or false. A gate, a wait or a call needs the
// node that comes after it, the jump a node of the name it jumps to, and a locked answer an open one beside it.
TEST_F(PlotLoader, LoadsTheLeastNodeOfEveryType) {
  // Ids 1 to 14 take types 0 to 13 in order, so a node's type is its id less one. Node 16 is the
  // line that offers the locked answer 15 and the open answer 17, and the gates, the wait and the
  // calls lead to it. Node 5, a reputation test, needs two next nodes and links to 16 twice: two
  // links to the same node count as two.
  write_dialog(R"({"id": 1, "type_of_node": 0, "actor_name": "Wife"},
                  {"id": 2, "type_of_node": 1, "key_name": "met"},
                  {"id": 3, "type_of_node": 2, "key_name": "met", "is_true": 1},
                  {"id": 4, "type_of_node": 3, "topic_start": {"tab_id": 1, "name": "x"}},
                  {"id": 5, "type_of_node": 4, "actor_name": "Wife", "relationship_value": 1, "is_more_than": false},
                  {"id": 6, "type_of_node": 5, "actor_name": "Wife", "relationship_value": -1.5},
                  {"id": 7, "type_of_node": 6, "stars_count": 3},
                  {"id": 8, "type_of_node": 7, "list_number": 2},
                  {"id": 9, "type_of_node": 8, "call_name": "call_zav"},
                  {"id": 10, "type_of_node": 9},
                  {"id": 11, "type_of_node": 10, "delay_value": 1.5},
                  {"id": 12, "type_of_node": 11, "time_delay_value": 30},
                  {"id": 13, "type_of_node": 12, "actor_name": "", "tab_name": 5},
                  {"id": 14, "type_of_node": 13, "call_number": 555},
                  {"id": 15, "type_of_node": 0, "actor_name": "Player", "text": "Yes", "is_locked_by_reputation": null,
                   "reputation_locker_actor_name": "Wife", "reputation_locker_value": 1},
                  {"id": 16, "type_of_node": 0, "actor_name": "Wife", "short_name": "x"},
                  {"id": 17, "type_of_node": 0, "actor_name": "Player", "text": "No"})",
               R"({"begin_node_id": 16, "end_node_id": 17}, {"begin_node_id": 16, "end_node_id": 15},
                  {"begin_node_id": 1, "end_node_id": 2}, {"begin_node_id": 5, "end_node_id": 16},
                  {"begin_node_id": 5, "end_node_id": 16}, {"begin_node_id": 7, "end_node_id": 16},
                  {"begin_node_id": 9, "end_node_id": 16}, {"begin_node_id": 10, "end_node_id": 16},
                  {"begin_node_id": 12, "end_node_id": 16}, {"begin_node_id": 14, "end_node_id": 16})");
  // An assertion, because the lines below follow pointers into the loaded tab and must not run
  // after a refused load.
  ASSERT_THAT(refusal(), ElementsAre());
  const PlotTab& tab = plot_database().tabs.at(0);
  ASSERT_EQ(tab.nodes().size(), 17U);
  EXPECT_EQ(tab.find(1)->text, "");
  EXPECT_EQ(tab.find(1)->relationships_action, 0);
  // The file has the number 1 here, which reads as true.
  EXPECT_TRUE(tab.find(3)->is_true);
  EXPECT_EQ(tab.find(6)->relationship_value, -1.5);
  // The node's own "tab_name" of 5 is neither used nor refused: the name comes from the project's
  // list of tabs.
  EXPECT_EQ(tab.find(13)->tab_name, "T_Nowhere");
  // A number is accepted for this member and kept as text, while the list [555] is refused.
  EXPECT_EQ(tab.find(14)->call_number, "555");
  // The lock is present although "is_locked_by_reputation" is null, with the actor and the value
  // given beside it.
  EXPECT_TRUE(tab.find(15)->reputation_lock);
  EXPECT_EQ(tab.find(1)->next_node(), tab.find(2));
}

// What would trip an assertion, or leave the story waiting for ever, is refused like a member of the wrong type. Each
// case is node 1, which goes on to a line of the Wife's, node 2, where it has links; node 1 holds one fault.
TEST_F(PlotLoader, RefusesWhatPlayCannotGetPast) {
  // The name "on" is what the jump cases look for, so a jump to "off" finds nothing. This tab
  // needs no ending, as the start chat does not lead into it.
  constexpr std::string_view kNext = R"({"id": 2, "type_of_node": 0, "actor_name": "Wife", "short_name": "on"})";
  // Given to cases whose node must have a next one, so that a missing link does not add a second
  // fault to the one under test.
  constexpr std::string_view kToNext = R"({"begin_node_id": 1, "end_node_id": 2})";
  const struct {
    // Node 1, with further nodes from id 3 up where the case needs them; id 2 is taken by the line
    // that the loop adds. For the lock named "Nobody", nodes 3 and 4 are there to offer the answer
    // beside an open one, which leaves the name as its single fault.
    std::string_view node;
    // Besides the line from node 1 to node 2.
    std::string_view links;
    // What follows the node's name in the line. Limits are quoted with the value that broke them.
    // Parts of a message count from 1, so in "Wait", separator, "EMPTY:1e9" the pause is in part
    // 2. A call number of -5 is read as the text "-5" and refused for its minus sign, just as
    // "410077 " is for its space.
    std::string_view fault;
  } cases[] = {
      // Where play goes next.
      {R"({"id": 1, "type_of_node": 0, "actor_name": "Wife"})", R"({"begin_node_id": 1, "end_node_id": 9})",
       "a link from 1 to 9 names 9, which the tab lacks"},
      {R"({"id": 1, "type_of_node": 3, "topic_start": {"tab_id": 7, "name": "on"}})", "",
       "the jump names tab 7, which the project lacks"},
      {R"({"id": 1, "type_of_node": 3, "topic_start": {"tab_id": 1, "name": "off"}})", "",
       R"(the jump names "off" of T_Nowhere, which no nodes carry)"},
      {R"({"id": 1, "type_of_node": 6, "stars_count": 3})", "", "a stars gate needs 1 next node, not 0"},
      {R"({"id": 1, "type_of_node": 13, "call_number": "555"})", R"({"begin_node_id": 1, "end_node_id": 9})",
       "a link from 1 to 9 names 9, which the tab lacks"},
      {R"({"id": 1, "type_of_node": 11, "time_delay_value": 30})", "", "a wait needs 1 next node, not 0"},
      {R"({"id": 1, "type_of_node": 4, "actor_name": "Wife", "relationship_value": 1, "is_more_than": true})", kToNext,
       "a reputation test needs 2 next nodes, not 1"},
      {R"({"id": 1, "type_of_node": 13, "call_number": "555"}, {"id": 3, "type_of_node": 12})",
       R"({"begin_node_id": 1, "end_node_id": 3})", "a required call must be followed by a message"},
      {R"({"id": 1, "type_of_node": 0, "actor_name": "Wife"}, {"id": 3, "type_of_node": 0, "actor_name": "Player"},
          {"id": 4, "type_of_node": 0, "actor_name": "Player"}, {"id": 5, "type_of_node": 0, "actor_name": "Player"})",
       R"({"begin_node_id": 1, "end_node_id": 3}, {"begin_node_id": 1, "end_node_id": 4},
          {"begin_node_id": 1, "end_node_id": 5})",
       "3 answers; at most 2"},
      {R"({"id": 1, "type_of_node": 0, "actor_name": "Wife"})", R"({"begin_node_id": 1, "end_node_id": 1})",
       "a loop: it leads back to T_Nowhere 1"},
      {R"({"id": 1, "type_of_node": 8, "call_name": "call_nobody"})", kToNext,
       R"(the call's recording "snd_call_nobody" is missing or no Ogg Vorbis sound: the call never rings)"},
      // Who speaks.
      {R"({"id": 1, "type_of_node": 0, "actor_name": "Stranger"})", "", R"("Stranger" is no character of the cast)"},
      {R"({"id": 1, "type_of_node": 5, "actor_name": "T_General", "relationship_value": 1})", "",
       R"("T_General" is no character of the cast)"},
      {R"({"id": 1, "type_of_node": 0, "actor_name": "Player", "is_locked_by_reputation": true,
          "reputation_locker_actor_name": "Nobody", "reputation_locker_value": 1},
          {"id": 3, "type_of_node": 0, "actor_name": "Wife"}, {"id": 4, "type_of_node": 0, "actor_name": "Player"})",
       R"({"begin_node_id": 3, "end_node_id": 4}, {"begin_node_id": 3, "end_node_id": 1})",
       R"(the answer is locked by "Nobody", no character of the cast)"},
      // While the reputation is below the lock, a tap only explains the lock.
      {R"({"id": 1, "type_of_node": 0, "actor_name": "Player", "is_locked_by_reputation": true,
          "reputation_locker_actor_name": "Wife", "reputation_locker_value": 1})",
       kToNext, "a locked answer is offered without an unlocked one beside it"},
      // The numbers and texts that play takes.
      {R"({"id": 1, "type_of_node": 10, "delay_value": 1e9})", "",
       "a pause of 1000000000 s; it must be from 0 to 60 s"},
      {R"({"id": 1, "type_of_node": 10, "delay_value": -1})", "", "a pause of -1 s; it must be from 0 to 60 s"},
      // A pause inside a message holds the chat as a pause node does.
      {R"({"id": 1, "type_of_node": 0, "actor_name": "Wife", "text": "Wait\n---\nEMPTY:1e9"})", "",
       "a pause of 1000000000 s in part 2; it must be from 0 to 60 s"},
      {R"({"id": 1, "type_of_node": 11, "time_delay_value": 0})", kToNext,
       "a wait of 0 s; it must be above 0 and under an hour"},
      {R"({"id": 1, "type_of_node": 11, "time_delay_value": 3600})", kToNext,
       "a wait of 3600 s; it must be above 0 and under an hour"},
      {R"({"id": 1, "type_of_node": 13, "call_number": "abc"})", kToNext,
       R"(the required call's number "abc" cannot be dialled: it must be digits alone)"},
      {R"({"id": 1, "type_of_node": 13, "call_number": ""})", kToNext,
       R"(the required call's number "" cannot be dialled: it must be digits alone)"},
      {R"({"id": 1, "type_of_node": 13, "call_number": "410077 "})", kToNext,
       R"(the required call's number "410077 " cannot be dialled: it must be digits alone)"},
      {R"({"id": 1, "type_of_node": 13, "call_number": -5})", kToNext,
       R"(the required call's number "-5" cannot be dialled: it must be digits alone)"},
      {R"({"id": 1, "type_of_node": 6, "stars_count": -5})", kToNext,
       "a stars gate of -5 stars; it must ask for 0 to 16"},
      {R"({"id": 1, "type_of_node": 6, "stars_count": 17})", kToNext,
       "a stars gate of 17 stars; it must ask for 0 to 16"},
      {R"({"id": 1, "type_of_node": 7, "list_number": 0})", "", "level group 0 does not exist: the groups are 1 to 15"},
      {R"({"id": 1, "type_of_node": 7, "list_number": 16})", "",
       "level group 16 does not exist: the groups are 1 to 15"},
  };
  for (const auto& [node, links, fault] : cases) {
    // The case's nodes come first and the Wife's line last. A case with no links leaves node 1
    // without a next node, which is itself the fault for a stars gate or a wait, but not for a
    // pause or a message in this tab.
    write_dialog(fmt::format("{}, {}", node, kNext), links);
    // The fault is charged to node 1 even when it lies in a link from it or in how it is offered
    // as an answer. The link from the required call to the absent node 9 gives one line, not a
    // second one about a missing message.
    EXPECT_THAT(refusal(), ElementsAre(fmt::format("plot/T_Nowhere.dialog: T_Nowhere 1: {}", fault))) << node;
  }
  // A node is named by its id, even one that play cannot take.
  write_dialog(R"({"id": -3, "type_of_node": 12})");
  EXPECT_THAT(refusal(), ElementsAre("plot/T_Nowhere.dialog: T_Nowhere -3: the id -3 is below 1"));
}

// A path of the story that goes nowhere more keeps the player from the credits for good. The cases are the start's.
TEST_F(PlotLoader, RefusesAStoryThatStopsBeforeItsEnd) {
  // This line has no ending after it. That is no fault while nothing leads here, but it becomes
  // one as soon as the start chat jumps to tab 1 and the name "on".
  write_dialog(R"({"id": 2, "type_of_node": 0, "actor_name": "Wife", "short_name": "on"})");
  const struct {
    std::string_view nodes;
    std::string_view links;
    // The whole line with its file, unlike in the tests above, because the fault can lie in either
    // tab: the jump is written in T_Michael, but the story stops in T_Nowhere.
    std::string_view line;
  } cases[] = {
      {R"({"id": 2, "type_of_node": 12})", "", "plot/T_Michael.dialog: the story's first node, 1, is missing"},
      {R"({"id": 1, "type_of_node": 0, "actor_name": "Michael"})", "",
       "plot/T_Michael.dialog: T_Michael 1: the story stops here without an ending"},
      // Through a jump, into a tab that only the jump reaches.
      {R"({"id": 1, "type_of_node": 3, "topic_start": {"tab_id": 1, "name": "on"}})", "",
       "plot/T_Nowhere.dialog: T_Nowhere 2: the story stops here without an ending"},
      {R"({"id": 1, "type_of_node": 1, "key_name": "k"}, {"id": 2, "type_of_node": 12})",
       R"({"begin_node_id": 1, "end_node_id": 2})",
       R"(plot/T_Michael.dialog: T_Michael 1: when "k" is false the story stops here without an ending)"},
      // No level can be played, so no star won.
      {R"({"id": 1, "type_of_node": 6, "stars_count": 2}, {"id": 2, "type_of_node": 12})",
       R"({"begin_node_id": 1, "end_node_id": 2})",
       "plot/T_Michael.dialog: T_Michael 1: a stars gate before any level group is unlocked"},
      {R"({"id": 1, "type_of_node": 9}, {"id": 2, "type_of_node": 12})", R"({"begin_node_id": 1, "end_node_id": 2})",
       "plot/T_Michael.dialog: T_Michael 1: a level group gate before any level group is unlocked"},
  };
  for (const auto& [nodes, links, line] : cases) {
    // Only the start chat changes from case to case. The story begins at its node 1, so a chat
    // that has just a node 2 is refused even though that node is an ending.
    write_start(nodes, links);
    EXPECT_THAT(refusal(), ElementsAre(line)) << nodes;
  }
  // A test whose branches both come to an ending, and a stars gate once a group is open.
  write_start(R"({"id": 1, "type_of_node": 7, "list_number": 1}, {"id": 2, "type_of_node": 6, "stars_count": 2},
                 {"id": 3, "type_of_node": 1, "key_name": "k"}, {"id": 4, "type_of_node": 12},
                 {"id": 5, "type_of_node": 0, "actor_name": "Michael"}, {"id": 6, "type_of_node": 12})",
              R"({"begin_node_id": 1, "end_node_id": 2}, {"begin_node_id": 2, "end_node_id": 3},
                 {"begin_node_id": 3, "end_node_id": 4}, {"begin_node_id": 3, "end_node_id": 5},
                 {"begin_node_id": 5, "end_node_id": 6})");
  // Node 1 opens level group 1, so the gate of 2 stars at node 2 can be passed. The key test at
  // node 3 then ends at once at node 4, or goes through the line at node 5 to the ending at node
  // 6.
  EXPECT_THAT(refusal(), ElementsAre());
}

// The shipped story's bounds hold at their edges.
TEST_F(PlotLoader, LoadsValuesAtTheEdgesOfWhatPlayTakes) {
  // Nearly all the values are the last ones accepted: pauses of 0 and 60 s, gates of 0 and 16
  // stars, groups 1 and 15 and a wait of 3599 s. One step further, 17 stars, group 16 and 3600 s
  // are refused above. The call number starts with 0, which it may since it is a text of digits.
  // The gates, the wait and the call lead to node 9, a message, because a required call must be
  // followed by one.
  write_dialog(R"({"id": 1, "type_of_node": 10, "delay_value": 0}, {"id": 2, "type_of_node": 10, "delay_value": 60},
                  {"id": 3, "type_of_node": 6, "stars_count": 0}, {"id": 4, "type_of_node": 6, "stars_count": 16},
                  {"id": 5, "type_of_node": 7, "list_number": 1}, {"id": 6, "type_of_node": 7, "list_number": 15},
                  {"id": 7, "type_of_node": 11, "time_delay_value": 3599},
                  {"id": 8, "type_of_node": 13, "call_number": "0123456789"},
                  {"id": 9, "type_of_node": 0, "actor_name": "Wife"})",
               R"({"begin_node_id": 3, "end_node_id": 9}, {"begin_node_id": 4, "end_node_id": 9},
                  {"begin_node_id": 7, "end_node_id": 9}, {"begin_node_id": 8, "end_node_id": 9})");
  // If a limit were tightened by one, the line returned here would name the node that holds that
  // value.
  EXPECT_THAT(refusal(), ElementsAre());
}

}  // namespace
}  // namespace story
