/*
 * Works out how much of the screen's top and bottom to leave clear, and turns page and mail
 * requests into addresses for the virtual open. Both kinds of request pass through percent_encoded
 * and differ only in the punctuation they let stand.
 */
#include "platform/device.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "runtime/diagnostics.h"
#include "runtime/maths.h"

namespace platform {
namespace {

// The insets of a notched phone, as shares of its width.
constexpr double kNotchShare = 132.0 / 1125;
constexpr double kHomeBarShare = 102.0 / 1125;

std::string percent_encoded(std::string_view text, std::string_view also_kept) {
  std::string encoded;
  for (const char c : text) {
    // isalnum is undefined for a negative char, which a byte of UTF-8 text can be.
    const auto byte = static_cast<unsigned char>(c);
    const bool is_kept = std::isalnum(byte) != 0 || std::string_view("-._~").find(c) != std::string_view::npos ||
                         also_kept.find(c) != std::string_view::npos;
    encoded += is_kept ? std::string(1, c) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

}  // namespace

SafeArea Device::safe_area() const {
  // The shorter side counts as the width, so turning the phone changes nothing. At 1125 by 2436
  // the insets are 132 and 102; at 750 by 1334 the height is under 1500, so there are none.
  const auto [width, height] = std::minmax(screen_width, screen_height);
  if (system != System::ios || height < 2 * width) return {};
  return {runtime::round_to_int(width * kNotchShare), runtime::round_to_int(width * kHomeBarShare)};
}

void Opener::open_page(std::string_view url) {
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    return runtime::report_problem(fmt::format("\"{}\" is not a web address", url));
  }
  // The percent sign is kept, so "%20" in an address does not turn into "%2520".
  open(percent_encoded(url, ":/?#[]@!$&'()*+,;=%"));
}

void Opener::compose_mail(std::string_view address, std::string_view subject, std::string_view body) {
  open(fmt::format("mailto:{}?subject={}&body={}", percent_encoded(address, "@"), percent_encoded(subject, ""),
                   percent_encoded(body, "")));
}

}  // namespace platform
