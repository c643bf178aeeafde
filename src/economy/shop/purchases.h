#pragma once

#include <string>

// What a tap on a row of the shop leads to.
namespace economy {

class o_menu_shop;
struct shop_item;

void shop_handle_tap(o_menu_shop& sheet, const shop_item& item);

// The label of the video row, which changes while the sheet is open.
std::string shop_script_string_live_ads();
// The life for a video, which starts the row's cooldown.
void shop_live_reward();

// The OK of every pop-up that ends a store purchase: takes the player back to what they needed the coins for.
void shop_end_payment();

}  // namespace economy
