#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/to_text.h"

namespace core {

// Off at every start of the game.
bool debug_is_debug_mode();
void debug_set_debug_mode(bool is_on);

void write_log_line(std::initializer_list<std::string> values);

// In debug mode only: "o_dialogue_controller :: 09:05:03 -> file::0.51 MB::". Takes texts and numbers.
void log(const auto&... values) {
  if (debug_is_debug_mode()) write_log_line({to_text(values)...});
}

// Both stop the game, in every build, with a runtime::Error of "Assertion error! " and the message.
[[noreturn]] void assertion_failed(std::string_view message);
inline void assertion(bool condition, std::string_view message) {
  if (!condition) assertion_failed(message);
}

}  // namespace core
