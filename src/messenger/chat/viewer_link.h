#pragma once

#include "runtime/geometry.h"

// All that the open chat has to do with its photo and video viewer.
namespace messenger {

class o_chat_answers;
class o_chat_message;

void viewer_create();
void viewer_destroy();
// While it is opening, shown or closing.
bool viewer_is_showed();
// `picture` is where the bubble shows it.
void viewer_open(o_chat_message& bubble, runtime::Rect picture, o_chat_answers& answers);

}  // namespace messenger
