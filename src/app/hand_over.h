#pragma once

// What the start of the game creates, in the order in which it must. Instances also step in that order.
namespace app {

// What lives from the first frame on, under the intro.
void create_early_controllers();
// The story and the phone: once in each run, when the intro makes way.
void create_running_game();
// After the running game on a later launch; on a first launch, when the disclaimer has gone.
void create_store();

// Only iOS asks.
void request_notification_permission();

}  // namespace app
