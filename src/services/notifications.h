#pragma once

#include <string_view>

// The local pushes that bring the player back. o_push_notification_controller keeps the queue up to date.
namespace services {

// Cancels every push and schedules anew what the saved state calls for. Nothing without the controller.
void notification_queue_refresh();
void notification_queue_clean();

// The story enters the topic that starts at this node. True when that has asked for the push of a side dialog.
bool notification_dialogs_encounter_request(std::string_view tab_name, int node_id);

// The story begins and ends a wait in real time.
void notification_new_message_request(double seconds);
void notification_new_message_cancel();

}  // namespace services
