/*
 * Counts the player's answers that change a character's reputation and prints the totals per day.
 * For each character the branch starts of that character's chats are gathered once, then every day
 * walks the starts that belong to it. The walk adds to counters owned by its caller, so several
 * branches of a day sum up in one pair. An answer is credited through the message it replies to,
 * which is found by going backwards from the answer.
 */
#include "tools/dialogue/reputation_report.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <vector>

#include "core/debug.h"
#include "messenger/rooms/chat_rooms.h"
#include "story/branch_starts.h"
#include "story/plot_database.h"
#include "tools/dialogue/plot_rows.h"
#include "tools/dialogue/plot_walks.h"

namespace tools {

using story::PlotNode;

namespace {

constexpr std::array<std::string_view, 8> kReportCharacters{
    "Michael", "Helen", "Alison", "Zavadski", "Advocate", "Wife", "Fake_maman", "Bella's_father",
};
constexpr int kLastDay = 16;

bool contains(const auto& items, const auto& item) { return std::ranges::find(items, item) != items.end(); }

// The character's own chat, and the group chats in which the player takes part and the character is a member.
bool is_chat_of(std::string_view tab_name, std::string_view character) {
  // A tab without a room or with an empty member list is nobody's chat; the check also keeps
  // front() off an empty list.
  const auto rooms = messenger::db_chatroom_characters();
  const auto room = std::ranges::find(rooms, tab_name, &messenger::ChatRoomCharacters::tab_name);
  if (room == rooms.end() || room->characters.empty()) return false;
  if (!room->is_group) return room->characters.front() == character;
  return !messenger::chat_room_get_is_listening(tab_name) && contains(room->characters, character);
}

// The character's message that an answer replies to: the nearest one before it, over the player's own messages
// and the nodes that show nothing. Null at the start of a branch, or round a loop without one.
const PlotNode* replied_message(const PlotNode& answer) {
  // The answer itself is on the list from the start, so a way back that returns to it ends the
  // search.
  std::vector<const PlotNode*> passed{&answer};
  for (const PlotNode* node = message_get_previous_message(answer); node; node = message_get_previous_message(*node)) {
    if (node->is_message() && !node->is_player()) return node;
    if (contains(passed, node)) return nullptr;
    passed.push_back(node);
  }
  return nullptr;
}

class ReputationWalk {
 public:
  ReputationWalk(std::string_view character, RelationshipChangers& changers)
      : character_(character), changers_(changers) {}

  const PlotNode* walk(const PlotNode& start) {
    const WalkPath::Scope scope(path_);
    const PlotNode* node = &start;
    while (true) {
      // The start is exempt, because the walk that goes on after a fork begins at the very node
      // where the arms meet.
      if (node != &start && is_merge(*node)) return node;
      const std::vector<const PlotNode*> next = next_nodes(*node);
      // Entering comes before examining, so a loop that leads back to a node on the path does not
      // count it again.
      if (next.empty() || !path_.enter(*node)) return node;
      examine(*node);
      if (next.size() > 1) {
        // With arms A and B that both lead to M, the first walk counts A and returns M, the second
        // counts B and stops at M, and the third goes on from M. Each arm's scope has taken its
        // nodes off the path by then.
        const PlotNode* first_end = walk(*next[0]);
        walk(*next[1]);
        return walk(*first_end);
      }
      node = next.front();
    }
  }

 private:
  void examine(const PlotNode& node) {
    if (!node.is_message() || (node.relationships_action != 1 && node.relationships_action != -1)) return;
    if (!node.is_player()) {
      core::log("IT IS BUG", character_, node.id);
      return;
    }
    if (holds_media_tag(node.text)) return;
    // In a group chat an answer counts only for the character whose message it replies to, not for
    // every member.
    const PlotNode* message = replied_message(node);
    if (!message || message->actor_name != character_) return;
    ++(node.relationships_action > 0 ? changers_.plus : changers_.minus);
  }

  std::string_view character_;
  RelationshipChangers& changers_;
  WalkPath path_;
};

}  // namespace

const PlotNode* kivra_reputation_process_branch(const PlotNode& start, std::string_view character,
                                                RelationshipChangers& changers) {
  return ReputationWalk(character, changers).walk(start);
}

std::string kivra_reputation_process_actor(std::string_view character) {
  std::vector<const PlotNode*> starts;
  for (const story::PlotTab& tab : story::plot_database().tabs) {
    if (is_chat_of(tab.name(), character)) std::ranges::copy(story::branch_starts_of(tab), std::back_inserter(starts));
  }
  std::string lines;
  // The counters start at zero for each day. A branch counts whole towards the day in its first
  // node's short name, and one outside 0 to 16 is in no line.
  for (int day = 0; day <= kLastDay; ++day) {
    RelationshipChangers changers;
    for (const PlotNode* start : starts) {
      if (story::kivra_linked_phrase_parse(start->short_name).day == day) {
        kivra_reputation_process_branch(*start, character, changers);
      }
    }
    lines += fmt::format("Day {};     +{};     -{}\n", day, changers.plus, changers.minus);
  }
  return lines;
}

std::string kivra_reputation_process_plot() {
  std::string report;
  for (const std::string_view character : kReportCharacters) {
    report += fmt::format("\n{}\n{}", character, kivra_reputation_process_actor(character));
  }
  return report;
}

}  // namespace tools
