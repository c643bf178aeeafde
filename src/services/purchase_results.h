#pragma once

#include <optional>
#include <string>

#include "services/products.h"

// How a purchase ends for the player. Each result closes the loading pop-up and shows one of its own, whose OK
// tells the shop.
namespace services {

// A test purchase has no order id.
void in_app_user_reward(const InAppProduct& product, const std::optional<std::string>& order_id);
void in_app_show_not_complete();
void in_app_show_test_not_complete();

}  // namespace services
