/*
 * Finds the open chat by its tab and hands out the one shared set of ports.
 */
#include "story/ports.h"

#include "runtime/world.h"

namespace story {

OpenChat* open_chat_of(std::string_view tab_name) {
  auto* chat = runtime::find<OpenChat>();
  return chat && chat->current_tab_name() == tab_name ? chat : nullptr;
}

Ports& ports() { return runtime::state<Ports>(); }

}  // namespace story
