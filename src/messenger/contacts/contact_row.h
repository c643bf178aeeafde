#pragma once

#include <string_view>

#include "runtime/geometry.h"

namespace messenger {

struct ContactRowLook {
  bool is_already_added = false;
  bool is_highlighted = false;
  double alpha = 1;
};

// The full-width band around a found person's row.
runtime::Rect contact_result_band(double row_top);
void contact_draw_result(std::string_view tab_name, double row_top, const ContactRowLook& look);

}  // namespace messenger
