#include "core/to_text.h"

#include <fmt/core.h>

#include <cmath>

namespace core {

std::string to_text(double number) {
  if (number == 0) return "0";  // also the negative zero
  return fmt::format("{:.{}f}", number, number == std::floor(number) ? 0 : 2);
}

}  // namespace core
