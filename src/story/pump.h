#pragma once

#include <deque>

#include "story/chat_message.h"

// Feeds the open chat one message at a time.
namespace story {

// Seconds from one bubble to the next typing.
inline constexpr double duration_between_messages = 1.5;
inline constexpr double duration_after_player_message = 3.3;

// All but `normal` are for debugging.
enum class Pacing { normal, fast, instant };

struct Pump {
  // What the open chat has yet to type.
  std::deque<ChatMessage> queue_of_messages;
  // Runs once the queue is empty.
  const PlotNode* next_dialog_message = nullptr;
  // Frames for which the pump holds back.
  double message_delay = 0;
  Pacing pacing = Pacing::normal;
};

Pump& pump();
// One frame's work; nothing without an open chat.
void pump_step();
// Drops what was meant for a chat that closes.
void pump_clear();

// Holds back the next queued message, but not the next node.
void pump_pause(double seconds);
// A pause or delay is running, or messages are queued.
bool pump_is_busy();

double typing_frames(const ChatMessage& message);
// From sending an answer until its node runs.
double answer_frames();

}  // namespace story
