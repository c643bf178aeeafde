/*
 * Places, drags and switches the offered answers. step turns the finger into a shared scroll, and
 * a release either taps the front answer or swaps the two; settle then eases each towards its
 * resting place. Positions are kept without the scroll, so a switch first adds the scroll to them
 * and then sets it to 0, which avoids a jump.
 */
#include "messenger/answers/carousel.h"

#include <algorithm>
#include <cmath>

#include "messenger/chat/layout.h"
#include "messenger/chat/message_painter.h"
#include "runtime/input.h"
#include "runtime/maths.h"

namespace messenger {

using namespace runtime;

namespace {

constexpr double kSlideInDepth = 240;
constexpr double kSlideInRate = 0.2;
constexpr double kSettleRate = 0.15;
constexpr double kLongestTapDrag = 15;
constexpr double kSwipeThreshold = 40;
// How far beyond the edges the answers go round.
constexpr double kExitDistance = 100;
constexpr double kEntryDistance = 200;

// How much of the other answer shows.
double peep_width(const OfferedAnswer& answer) { return std::clamp(answer.size.x * 2 / 3, 60.0, 128.0); }

bool is_finger_in_area() { return pointer().position.y >= list_area().bottom(); }

}  // namespace

Rect OfferedAnswer::box() const { return {{x.value_or(0), chat_answers_calc_y(size.y) + y}, size}; }

void AnswerCarousel::offer(std::vector<story::ChatMessage> messages) {
  clear();
  for (story::ChatMessage& message : messages) {
    const Vec2 size = measure_answer(message);
    // The lock is read before the message is moved from. Two locked answers end up in reverse
    // order.
    const auto place = message.reputation_lock ? list_of_answers_.begin() : list_of_answers_.end();
    list_of_answers_.insert(place, {.message = std::move(message), .size = size, .y = kSlideInDepth});
  }
}

void AnswerCarousel::clear() {
  list_of_answers_.clear();
  selected_answer_ = 0;
  phantom_answer_.reset();
}

OfferedAnswer* AnswerCarousel::other() {
  return list_of_answers_.size() == 2 ? &list_of_answers_[1 - selected_answer_] : nullptr;
}

// Tells the front answer by its address, so it needs an element of the list, not a copy. One 120
// wide peeps by 80 and rests at -40; one 300 wide peeps by 128 and rests at -172.
double AnswerCarousel::resting_x(const OfferedAnswer& answer) const {
  const bool is_in_front = &answer == &list_of_answers_[selected_answer_];
  return (is_in_front ? core::view_w() - kPaddingHorizontal : peep_width(answer)) - answer.size.x;
}

bool AnswerCarousel::step(bool has_control) {
  const Pointer& finger = pointer();
  if (finger.is_pressed) {
    // Decided at the press and kept until the next one, so a drag that began in the chat does not
    // move the answers.
    is_scroll_blocked_ = !is_finger_in_area();
    // Keeps the grip: pressed at 100 with no scroll, the offset is -100, and a finger at 130 gives
    // a scroll of 30.
    scroll_offset_ = scroll_ - finger.position.x;
  }
  bool is_tapped = false;
  if (has_control && !list_of_answers_.empty()) {
    // New answers are put straight at their resting place; taking a release and settling need them
    // placed.
    for (OfferedAnswer& answer : list_of_answers_) answer.x = answer.x.value_or(resting_x(answer));
    if (!is_scroll_blocked_ && finger.is_held) scroll_ = finger.position.x + scroll_offset_;
    if (!is_scroll_blocked_ && finger.is_released) is_tapped = take_release();
    settle();
  }
  scroll_ = lerp(scroll_, 0, kSettleRate);
  return is_tapped;
}

bool AnswerCarousel::take_release() {
  OfferedAnswer* coming = other();
  if (std::abs(scroll_) < kLongestTapDrag && is_finger_in_area()) {
    if (!coming || pointer().position.x >= peep_width(*coming)) {
      // Tests the place the answer is sliding up to, not where it is at the moment.
      return front().box().moved({0, -front().y}).contains(pointer().position);
    }
    switch_right(*coming);
  } else if (coming && scroll_ > kSwipeThreshold) {
    // Drags from 15 up to 40 do nothing, being too long for a tap and too short for a swipe.
    switch_right(*coming);
  } else if (coming && scroll_ < -kSwipeThreshold) {
    switch_left(*coming);
  }
  return false;
}

void AnswerCarousel::switch_right(OfferedAnswer& coming) {
  phantom_answer_ = front();
  phantom_answer_->x = front().box().x + scroll_;
  // One 100 wide starts at -300, its right edge 200 beyond the screen, and comes in from there to
  // peep.
  front().x = -front().size.x - kEntryDistance;
  coming.x = coming.box().x + scroll_;
  switch_answers();
}

void AnswerCarousel::switch_left(OfferedAnswer& coming) {
  front().x = front().box().x + scroll_;
  // The other answer leaves its peeping place and enters from the right edge.
  coming.x = core::view_w();
  switch_answers();
}

void AnswerCarousel::switch_answers() {
  selected_answer_ = 1 - selected_answer_;
  scroll_ = 0;
}

void AnswerCarousel::settle() {
  for (OfferedAnswer& answer : list_of_answers_) answer.x = lerp(answer.box().x, resting_x(answer), kSettleRate);
  if (!phantom_answer_) return;
  // Easing only nears its target, so the target lies beyond the edge; otherwise the phantom would
  // not cross it and be dropped.
  phantom_answer_->x = lerp(phantom_answer_->box().x, core::view_w() + kExitDistance, kSettleRate);
  if (phantom_answer_->box().x > core::view_w()) phantom_answer_.reset();
}

void AnswerCarousel::slide_in() {
  for (OfferedAnswer& answer : list_of_answers_) {
    // Unplaced answers wait below, so the rise starts once step has had control: 240, 192, 153.6
    // and so on.
    if (answer.x) answer.y = lerp(answer.y, 0, kSlideInRate);
  }
}

}  // namespace messenger
