#include "messenger/chat/viewer_link.h"

namespace messenger {

// TODO: the viewer; it hides the bubble with set_hidden and fades the answers with fade_to.
void viewer_create() {}
void viewer_destroy() {}
bool viewer_is_showed() { return false; }
void viewer_open(o_chat_message& /*bubble*/, runtime::Rect /*picture*/, o_chat_answers& /*answers*/) {}

}  // namespace messenger
