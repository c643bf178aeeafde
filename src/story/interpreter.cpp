/*
 * Carries the story from node to node. dialog_process_message hands a node to the function for its
 * type, and a node that acts at once calls run_next, which leads back to dialog_process_message,
 * so a chain is a nest of calls. The nodes share the pump, which serves the open chat, and each
 * chat's saved position. Both must be settled before the chain goes on, because later nodes write
 * to them too.
 */
#include "story/interpreter.h"

#include <fmt/core.h>

#include <array>

#include "core/debug.h"
#include "core/value_files.h"
#include "localisation/interface_text.h"
#include "runtime/maths.h"
#include "runtime/random.h"
#include "runtime/world.h"
#include "shell/credits.h"
#include "shell/marks.h"
#include "shell/ports.h"
#include "story/gates.h"
#include "story/node_rules.h"
#include "story/pending_chat.h"
#include "story/plot_database.h"
#include "story/plot_keys.h"
#include "story/ports.h"
#include "story/pump.h"
#include "story/reputation.h"
#include "story/wait.h"

namespace story {

using namespace runtime;

namespace {

// On the level map the next chat is the reward for a level just won, so it comes at once.
constexpr double kLevelMapChatDelay = 0.02;
// In seconds; one of the two is picked at random.
constexpr std::array kSilenceAfterDeclinedCall{2, 3};
// No chain is this long unless its nodes form a circle.
constexpr int kLongestChain = 500;

// Counts the calls of dialog_process_message that are nested at the moment, not the nodes played
// so far.
struct Chain {
  int length = 0;
};

// A closed chat's position stays: opening it runs the node again.
void pass_and_run_next(const PlotNode& node) {
  // The pump is released before the next node runs. Done afterwards, it would wipe the node that a
  // following message has just lined up.
  release_pump(node.tab_name);
  if (OpenChat* chat = open_chat_of(node.tab_name)) chat->chat_set_track({node.id});
  run_next(node.next_node());
}

// The first next node is for a condition that holds, the second for one that does not. The
// position is left alone, so the choice itself is not recorded as passed.
void branch(const PlotNode& node, bool holds) {
  release_pump(node.tab_name);
  run_next(node.next_node(holds ? 0 : 1));
}

void run_reputation_checker(const PlotNode& node) {
  core::assertion(node.next.size() == 2, "Must be two next messages!");
  const double reputation = reputation_get(node.actor_name);
  // Both comparisons are strict. With a value of 5 and a reputation of exactly 5, either kind of
  // check fails and the story takes the second branch.
  branch(node, node.is_more_than ? reputation > node.relationship_value : reputation < node.relationship_value);
}

// What follows a gate or a long wait is news to the player.
bool follows_long_break(const PlotNode& jump) {
  // Looks back a single node, so a gate further up the chain does not count.
  const PlotNode* before = message_get_previous_message(jump);
  if (!before) return false;
  if (before->type == NodeType::time_delay) return before->time_delay_value > kLongestSilentWait;
  return before->type == NodeType::plot_blocker_stars || before->type == NodeType::plot_blocker_list_complete;
}

// The target runs at once, since its chat is on screen. The chat is saved last, when the target
// and whatever it led to have already moved the position.
void jump_into_open_chat(OpenChat& chat, const PlotNode& jump, const PlotNode& target) {
  // Within one tab this would be pointless, as the target's position replaces the jump's just
  // below.
  if (jump.tab_name != target.tab_name) save_position(jump);
  if (follows_long_break(jump)) chat.mark_new_messages();
  // Pending means that a resumed chat plays the target instead of going on past it. It is set
  // before the target runs, because afterwards it would overwrite any position reached in the
  // meantime.
  chat.chat_set_track(FullId::pending(target.id));
  dialog_process_message(target);
  chat.chat_save();
}

// An open target chat plays on immediately. For a closed one the chain ends here, and the target
// goes into the pending slot to be delivered later.
void run_topic_start(const PlotNode& node) {
  release_pump(node.tab_name);
  const PlotNode& target = message_get_by_name(tab_get_by_id(node.topic_start.tab_id), node.topic_start.name);
  ports().on_topic_jump(target.address());
  if (OpenChat* chat = open_chat_of(target.tab_name)) {
    jump_into_open_chat(*chat, node, target);
    return;
  }
  // Both saves come before the slot is filled, since filling it can deliver a displaced chat at
  // once and run more of the story.
  save_position(node);
  save_open_chat();
  const bool is_on_level_map = !exists<OpenChat>() && exists<shell::LevelMapView>();
  chat_set_pending_chat(target.tab_name, message_get_first_sub_id(target),
                        is_on_level_map ? kLevelMapChatDelay : kPendingChatDelay);
}

void run_level_list_unlock(const PlotNode& node) {
  // Makes the node harmless to run twice. If group 3 is already unlocked, a node for list 3
  // changes nothing; without the test, a second run would wipe the stars won since.
  if (node.list_number > shell::ports().number_of_unlocked_groups()) {
    ports().unlock_level_group(node.list_number);
    plot_blocker_collected_stars_set(0);
  }
  pass_and_run_next(node);
}

// The chain stops while the phone rings, and the position is not moved yet. dialog_finish_call
// saves it and runs on, whether the call was answered or declined.
void run_incoming_call(const PlotNode& node) {
  release_pump(node.tab_name);
  const std::optional<Sound> recording = sound_named("snd_" + node.call_name);
  if (!recording) {
    core::log("ERROR!!!", "SOUND NOT EXISTS!", node.call_name);
    return;
  }
  const std::string_view caller = node.call_name == "call_zav" ? "%zavadski%" : "%calls_unknown%";
  // In the open chat the call waits as long as the pump's current delay, for example one set by a
  // delay node just before it. A closed chat has nothing to wait for.
  const double delay = open_chat_of(node.tab_name) ? pump().message_delay : 0;
  ports().ring({localisation::language_interface_get_string(caller), *recording, delay, &node});
}

// Turns seconds into the frames that the pump counts in. A closed chat is skipped, because the
// pump's delay would then hold up a different chat.
void delay_own_chat(const PlotNode& node, double seconds) {
  if (open_chat_of(node.tab_name)) pump().message_delay = seconds * kFramesPerSecond;
}

// Does not stop the chain: the next node runs within the same call, with the delay already set on
// the pump.
void run_delay(const PlotNode& node) {
  release_pump(node.tab_name);
  delay_own_chat(node, node.delay_value);
  run_next(node.next_node());
}

void run_end_game(const PlotNode& node) {
  release_pump(node.tab_name);
  // The saved position is the node itself, not pending, so dialog_resume looks for a next node and
  // does not start the ending again.
  save_position(node);
  core::file_set_value(core::kStatisticFile, "is_end_game", true);
  shell::ports().cancel_notifications();
  create<shell::o_ui_credits>(shell::o_ui_credits::kDepth, shell::CreditsOccasion::end_of_game);
}

void run_by_type(const PlotNode& node) {
  switch (node.type) {
    case NodeType::message: return run_message(node);
    case NodeType::plot_key_checker: return branch(node, plot_key_get(node.key_name));
    // The key is set before the story passes on, as a checker later in the same chain may read it.
    case NodeType::plot_key_setter: plot_key_set(node.key_name, node.is_true); return pass_and_run_next(node);
    case NodeType::topic_start: return run_topic_start(node);
    case NodeType::reputation_checker: return run_reputation_checker(node);
    case NodeType::reputation_setter:
      reputation_set(node.actor_name, node.relationship_value);
      return pass_and_run_next(node);
    case NodeType::plot_blocker_stars: return run_stars_gate(node);
    case NodeType::level_list_unlock: return run_level_list_unlock(node);
    case NodeType::incoming_call: return run_incoming_call(node);
    case NodeType::plot_blocker_list_complete: return run_list_gate(node);
    case NodeType::delay: return run_delay(node);
    case NodeType::time_delay: return run_wait(node);
    case NodeType::end_game: return run_end_game(node);
    case NodeType::call_player: return run_required_call(node);
  }
}

}  // namespace

void dialog_process_message(const PlotNode& node) {
  core::log("Process message: ", node.tab_name, node.id, static_cast<int>(node.type), node.text);
  int& length = state<Chain>().length;
  // The count rises on the way in and falls once the node's whole chain has returned. Up to 500
  // nested nodes pass; the 501st reports a circle before the recursion can exhaust the stack.
  if (++length > kLongestChain) {
    core::assertion_failed(fmt::format("The story runs in a circle at node {} of {}!", node.id, node.tab_name));
  }
  run_by_type(node);
  --length;
}

void dialog_finish_call(const PlotNode& call, CallEnd end) {
  // Set before the next node runs, so that the silence already applies to what follows the call.
  if (end == CallEnd::declined) delay_own_chat(call, chance().pick(kSilenceAfterDeclinedCall));
  // Saved before running on; the other way round, it would pull the chat back from a position that
  // the following nodes had reached.
  save_position(call);
  run_next(call.next_node());
}

void run_next(const PlotNode* node) {
  if (node) dialog_process_message(*node);
}

// Callers need not know whether their chat is open: for a closed one this does nothing, and the
// open chat keeps its next node.
void release_pump(const std::string& tab_name) {
  if (open_chat_of(tab_name)) pump().next_dialog_message = nullptr;
}

// The bare id marks the node as reached and done: node 12 is held as 12, while a pending one would
// be -12.
void save_position(const PlotNode& node) {
  if (OpenChat* chat = open_chat_of(node.tab_name)) {
    chat->chat_set_track({node.id});
  } else {
    ports().save_track(node.tab_name, {node.id});
  }
}

void save_open_chat() {
  if (auto* chat = find<OpenChat>()) chat->chat_save();
}

}  // namespace story
