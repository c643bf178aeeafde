#pragma once

#include <optional>
#include <vector>

#include "messenger/answers/answer_lock.h"
#include "messenger/answers/carousel.h"
#include "messenger/answers/footer.h"
#include "messenger/answers/sent_message.h"
#include "runtime/alarm.h"

namespace messenger {

class o_chat_message_list;

// The strip under the open chat in which the player picks a reply.
class o_chat_answers : public runtime::Object {
 public:
  static constexpr int kDepth = -5;

  explicit o_chat_answers(o_chat_message_list& chat);

  void chat_answers_new_answers(std::vector<story::ChatMessage> answers);
  void chat_answers_clear();
  void set_wait_answer(bool is_waiting) { is_wait_answer_ = is_waiting; }
  // The viewer clears the screen of the area, and brings it back.
  void fade_to(double alpha, double seconds);

  // Answers are on the screen and the story waits for one.
  bool is_offering() const { return is_wait_answer_ && !carousel_.answers().empty(); }
  // A sent answer is flying into the chat.
  bool is_message_was_sended() const { return static_cast<bool>(sent_message_); }
  const AnswerCarousel& carousel() const { return carousel_; }

  void draw_chat_answers() const;

 private:
  void on_destroy() override;
  void on_step() override;
  void on_draw() override { draw_chat_answers(); }

  void animate();
  void chat_answer_try_send();
  void chat_answer_send();
  void chat_answer_reputation_unlock(int offer, std::size_t index);
  void finish_unlocking();
  void run_sent_answer();

  FooterState footer_state() const;
  void draw_page_dots() const;
  void draw_answer(const OfferedAnswer& answer, double shift) const;

  runtime::Ref<o_chat_message_list> chat_;
  AnswerCarousel carousel_;
  bool is_wait_answer_ = false;
  // Counts the offers, so that a pop-up can tell whether the one it was opened for still stands.
  int offer_number_ = 0;

  AnswerLock lock_{*this};
  // The answer that is being unlocked, or was last.
  std::optional<std::size_t> reputation_unlock_message_;
  double reputation_lock_alpha_ = 0;

  runtime::Ref<o_chat_player_sended_message> sent_message_;
  // The answer that was not chosen, sliding down and away.
  std::optional<OfferedAnswer> phantom_discarded_message_;
  const story::PlotNode* delayed_message_ = nullptr;
  runtime::Alarm answer_alarm_{*this, [this] { run_sent_answer(); }};

  double select_circles_alpha_ = 0;
  double answer_area_alpha_ = 1;
  runtime::Tween area_fade_;
};

}  // namespace messenger
