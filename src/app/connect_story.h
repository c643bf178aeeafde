#pragma once

namespace app {

// The story and its chats.
void connect_story();

}  // namespace app
