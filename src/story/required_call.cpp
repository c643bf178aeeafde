/*
 * Keeps the story's one required call in memory and in the save, where a single text holds either
 * its state or the number still to dial. Loading turns that text back into a state; later changes
 * go through `required_call_set`, which writes both. A matching dialled number moves the call from
 * `to_dial` to `done`.
 */
#include "story/required_call.h"

#include <algorithm>

#include "runtime/world.h"
#include "story/ports.h"
#include "story/saved_pairs.h"

namespace story {

namespace {

using State = RequiredCall::State;

constexpr std::string_view kNumberKey = "need_to_call_number";
constexpr std::string_view kTopicKey = "need_to_call_next_topic";
// This chat opens after the story's one required call.
constexpr std::string_view kTabAfterCall = "T_Zavadski";

RequiredCall& own() { return runtime::state<RequiredCall>(); }

std::string stored_text(const RequiredCall& call) {
  switch (call.state) {
    case State::none: return "noone";
    case State::done: return "done";
    case State::delivering: return "wait";
    case State::to_dial: break;
  }
  return call.number;
}

// Earlier versions stored a number: -1 for no call and -10 for one that was made.
std::string load_text() {
  const std::string text = core::save_get_value<std::string>(kNumberKey, "");
  return text.empty() ? std::to_string(core::save_get_value(kNumberKey, 0)) : text;
}

// Whatever is not a known word or old code is taken as the number to dial.
State state_of(std::string_view text) {
  if (text == "noone" || text == "-1" || text == "0") return State::none;
  if (text == "done" || text == "-10") return State::done;
  return text == "wait" ? State::delivering : State::to_dial;
}

}  // namespace

void required_call_init() {
  const std::string text = load_text();
  const State state = state_of(text);
  own() = {state, state == State::to_dial ? text : "", load_address({kTopicKey})};
  // An old code is rewritten as its word, "-10" as "done", once the state has been read from it.
  if (text.starts_with('-')) core::save_set_value(kNumberKey, stored_text(own()));
  // The ports must be filled in before this runs: the default `has_chat` answers false, and the
  // call would not be reset.
  if (ports().has_chat(kTabAfterCall)) required_call_set({});
}

const RequiredCall& required_call() { return own(); }

void required_call_set(RequiredCall call) {
  save_address({kTopicKey}, call.next_topic);
  core::save_set_value(kNumberKey, stored_text(call));
  // Moved last, because both saves above still read `call`.
  own() = std::move(call);
}

bool is_required_call(std::string_view dialed_number) {
  const bool is_digits = std::ranges::all_of(dialed_number, [](char c) { return c >= '0' && c <= '9'; });
  // `all_of` is true for an empty text, hence the separate test.
  return !dialed_number.empty() && is_digits && own().state == State::to_dial && own().number == dialed_number;
}

void required_call_made(std::string_view dialed_number) {
  if (is_required_call(dialed_number)) required_call_set({.state = State::done, .next_topic = own().next_topic});
}

}  // namespace story
