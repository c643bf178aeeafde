#pragma once

#include "messenger/chat/bubble.h"

namespace messenger {

// The copy of a sent answer that flies from the answer area to the place of its bubble.
class o_chat_player_sended_message : public runtime::Object {
 public:
  static constexpr int kDepth = -1;

  o_chat_player_sended_message(o_chat_message& bubble, runtime::Vec2 answer_size, bool shows_status)
      : bubble_(bubble), answer_size_(answer_size), shows_status_(shows_status) {}

  // By the answer area, on top of itself.
  void paint(double alpha) const;

 private:
  void on_create() override;
  void on_step() override;

  runtime::Ref<o_chat_message> bubble_;
  runtime::Vec2 answer_size_;
  bool shows_status_;
  double y_ = 0;
  runtime::Tween flight_;
};

}  // namespace messenger
