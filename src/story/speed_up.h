#pragma once

// Debug mode's ways past a gate.
namespace story {

// Offers to open the pending gate for free; nothing outside debug mode.
void speed_up_show_unlock_pop_up();

// With too few coins these offer the shop instead.
void speed_up_unlock_list_complete(int price);
void speed_up_unlock_stars_collecting(int price);

}  // namespace story
