#pragma once

#include <string>

#include "messenger/chat/conversation.h"
#include "messenger/elastic_scroll.h"

namespace messenger {

// The bubble with three pulsing dots, and the typist's avatar. The avatar outlives the bubble: it stays at the
// bottom of the list and stands in for that of the last group.
class TypingIndicator {
 public:
  TypingIndicator(runtime::Object& owner, const Conversation& conversation, const ElasticScroll& scroll)
      : owner_(owner), conversation_(conversation), scroll_(scroll) {}

  void nrs_typing_begin(const story::ChatMessage& message);
  // After the typed message, if it has a bubble, has been laid out.
  void nrs_typing_end();
  void step();
  void nrs_typing_draw() const;

  // The room that it takes under the conversation.
  double reserve() const { return reserve_; }
  bool draws_last_avatar() const { return !is_notice_ && continues_last_group(); }

 private:
  bool continues_last_group() const;
  bool announces_itself() const;
  void place_bubble();
  void show_avatar();
  void move_avatar(double to, double seconds);
  double last_avatar_top() const;
  double avatar_screen_top() const;
  void draw_bubble() const;

  runtime::Object& owner_;
  const Conversation& conversation_;
  const ElasticScroll& scroll_;

  std::string character_;
  runtime::Sprite avatar_;
  bool is_notice_ = false;
  double reserve_ = 0;
  // Heights count from the top of the conversation.
  double typing_y_ = 0;
  double typing_shift_y_ = 0;
  double typing_alpha_ = 0;
  double typing_animation_progress_ = 0;
  double typing_avatar_y_ = 0;
  double typing_avatar_alpha_ = 0;
  runtime::Tween bubble_animation_;
  runtime::Tween avatar_fade_;
  runtime::Tween avatar_move_;
};

}  // namespace messenger
