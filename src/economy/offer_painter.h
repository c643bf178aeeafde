#pragma once

#include "economy/special_offers.h"
#include "shell/pop_up_content.h"

namespace economy {

// The body of an offer's pop-up: its count-down, its contents and its two prices. Returns the height that it used.
double ui_pop_up_draw_offer(const shell::PopUpCanvas& canvas, const SpecialOffer& offer);

}  // namespace economy
