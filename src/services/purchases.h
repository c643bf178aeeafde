#pragma once

#include <string_view>

// Buying for money, as the shop sees it. o_in_app_purchase_controller brings every purchase to its end.
namespace services {

// The player has bought something at some time.
bool in_app_is_paying_player();
// Saved at once.
void in_app_set_paying_player(bool is_paying);

// The store has said that it sells. Always true on the desktop.
bool in_app_is_connected();
// Whether a purchase may start right now.
bool in_app_service_is_ready();

// The whole start of a purchase, by store product id. A phone asks its store and shows the loading pop-up, or does
// nothing while the store is not ready. The desktop runs a test purchase, which fails if the space bar is held.
void in_app_start_purchase(std::string_view product_id);

}  // namespace services
