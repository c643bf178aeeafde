#pragma once

#include <optional>
#include <vector>

#include "runtime/geometry.h"
#include "story/chat_message.h"

namespace messenger {

struct OfferedAnswer {
  story::ChatMessage message;
  runtime::Vec2 size;
  // Nothing until the carousel has placed it.
  std::optional<double> x;
  // How far below its place it still is.
  double y = 0;

  bool is_locked() const { return message.reputation_lock.has_value(); }
  // Of a placed answer.
  runtime::Rect box() const;
};

// One or two answers: one in front, at the right, and the other peeping in from the left edge.
class AnswerCarousel {
 public:
  // A locked answer comes first.
  void offer(std::vector<story::ChatMessage> messages);
  void clear();

  std::vector<OfferedAnswer>& answers() { return list_of_answers_; }
  const std::vector<OfferedAnswer>& answers() const { return list_of_answers_; }
  std::size_t selected_answer() const { return selected_answer_; }
  OfferedAnswer& front() { return list_of_answers_[selected_answer_]; }
  // Null with a single answer.
  OfferedAnswer* other();
  // The copy of an answer that leaves to the right while the answer itself comes round from the left.
  const std::optional<OfferedAnswer>& phantom_answer() const { return phantom_answer_; }
  // How far the finger has dragged them all.
  double scroll() const { return scroll_; }

  // True when the answer in front was tapped.
  bool step(bool has_control);
  void slide_in();

 private:
  double resting_x(const OfferedAnswer& answer) const;
  bool take_release();
  void switch_right(OfferedAnswer& coming);
  void switch_left(OfferedAnswer& coming);
  void switch_answers();
  void settle();

  std::vector<OfferedAnswer> list_of_answers_;
  std::size_t selected_answer_ = 0;
  std::optional<OfferedAnswer> phantom_answer_;
  double scroll_ = 0;
  double scroll_offset_ = 0;
  bool is_scroll_blocked_ = false;
};

}  // namespace messenger
