#pragma once

#include "story/chat_message.h"

// Runs the story's nodes. Nodes that act at once run as a chain within one call; it stops at a message, an offer
// of answers, a closed gate, a wait, a call, a jump to another chat or the end.
//
// Only the open chat shows anything. A closed chat's saved position says where to go on when it is opened, so
// whatever lies between that position and the next one must be harmless to run twice.
namespace story {

// The story has reached the node. A player's line is offered as the only answer.
void dialog_process_message(const PlotNode& node);
// The player has sent this answer.
void dialog_process_answer(const PlotNode& answer);
// Plays a delivered node in the open chat, from the given part on.
void dialog_process_delivery(const PlotNode& node, int first_part);
// Goes on from the position of the chat that has just been opened.
void dialog_resume(const PlotNode& node, FullId track);

// The open chat has typed the message to its end, and saved it unless it was a pause.
void dialog_message_played(const ChatMessage& message);
// A character's line changes its speaker's reputation once: when its first part enters the chat's history.
void dialog_apply_reputation(const PlotNode& node);

// Goes on past a gate, wait or required call that has just opened.
void dialog_move_plot(const PlotNode& opened);

enum class CallEnd { answered, declined };
// Goes on past an incoming call. After a declined one the chat keeps silent for a moment.
void dialog_finish_call(const PlotNode& call, CallEnd end);

}  // namespace story
