/*
 * Answers by looking for a live ChatView in the world.
 */
#include "shell/marks.h"

#include "runtime/world.h"

namespace shell {

bool is_chat_open() { return runtime::exists<ChatView>(); }

}  // namespace shell
