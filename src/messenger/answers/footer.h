#pragma once

#include <string_view>

// What the answer area says in place of answers: a count-down, a gate's progress, or that nobody is there.
namespace messenger {

struct FooterState {
  std::string_view tab_name;
  bool has_answers = false;
  bool is_inactive = false;
};

void draw_answer_footer(const FooterState& state, double alpha);
// A release over the footer offers to skip the wait or the gate, in debug mode.
void answer_footer_take_release(const FooterState& state);

}  // namespace messenger
