#pragma once

#include "economy/shop/catalogue.h"
#include "runtime/geometry.h"

namespace economy {

void draw_shop_row(const shop_item& item, runtime::Rect box, bool is_held);

// The hairline that parts the bands of a sheet.
void draw_line_under(runtime::Rect box);

}  // namespace economy
