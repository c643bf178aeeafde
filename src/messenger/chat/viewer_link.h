#pragma once

#include "runtime/geometry.h"

namespace messenger {

class o_chat_answers;
class o_chat_message;

// Hands a bubble's picture to the viewer. The bubble and the answers stay out of sight until it comes back.
// `picture` is where the bubble shows it.
void viewer_open(o_chat_message& bubble, runtime::Rect picture, o_chat_answers& answers);

}  // namespace messenger
