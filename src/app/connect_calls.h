#pragma once

namespace app {

// Gives the menu its dial pad and add-contact screen, and lets the story ring the phone.
void connect_calls();

}  // namespace app
