/*
 * Flies a copy of a just sent answer to its bubble's place and then hands over to the real bubble,
 * which lands and may show its delivery status, before the copy asks for a story pause and
 * destroys itself.
 */
#include "messenger/answers/sent_message.h"

#include "messenger/chat/layout.h"
#include "messenger/chat/message_painter.h"
#include "story/pump.h"

namespace messenger {

using namespace runtime;

namespace {

constexpr double kFlightSeconds = 0.4;

}  // namespace

void o_chat_player_sended_message::on_create() {
  const double height = bubble_->size().y;
  // Where the bubble stands once the list has scrolled to its end.
  const double target = list_area().bottom() - kPaddingBetweenSenders - height - bubble_->status_shift();
  y_ = chat_answers_calc_y(height);
  flight_ = tween(*this, y_, target, kFlightSeconds, {Ease::cubic_out});
}

void o_chat_player_sended_message::on_step() {
  if (!flight_.is_finished()) return;
  bubble_->land();
  if (shows_status_) bubble_->show_delivery_status();
  story::pump_pause(shows_status_ ? story::duration_after_player_message : story::duration_between_messages);
  destroy();
}

void o_chat_player_sended_message::paint(double alpha) const {
  const double progress = flight_.progress();
  Rect box = bubble_->box_at(y_);
  if (bubble_->message().is_picture()) {
    const Vec2 size = lerp(answer_size_, box.size(), progress);
    // A picture goes from its size in the answer area to the bubble's, with its right edge and
    // vertical centre held to the bubble's box.
    box = {{box.right() - size.x, box.centre().y - size.y / 2}, size};
  }
  draw_message(bubble_->message(), box, answer_colors(progress), alpha);
}

}  // namespace messenger
