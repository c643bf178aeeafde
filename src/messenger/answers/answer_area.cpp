/*
 * Runs the strip of replies: takes an offer of answers, lets the player pick one, puts it into the
 * chat and tells the story. on_step passes the finger to the carousel, and a tap on the front
 * answer leads to chat_answer_try_send, which sends it or, if reputation locks it, opens a pop-up.
 * Unlocking spans many steps: the pop-up's choice starts the dissolve, and on_step lifts the lock
 * once that has ended. Sending empties the carousel at once, while the story hears of the answer
 * later, through an alarm.
 */
#include "messenger/answers/answer_area.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "core/debug.h"
#include "core/palette.h"
#include "core/sounds.h"
#include "core/value_files.h"
#include "localisation/interface_text.h"
#include "messenger/chat/chat_view.h"
#include "messenger/chat/layout.h"
#include "messenger/chat/message_painter.h"
#include "platform/files.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/maths.h"
#include "runtime/world.h"
#include "shell/pop_up.h"
#include "shell/slide.h"
#include "story/interpreter.h"
#include "story/pump.h"
#include "story/reputation.h"

namespace messenger {

using namespace runtime;
using localisation::language_interface_get_string;
using story::ChatMessage;
using story::PlotNode;

namespace {

// An answer that still has further to slide takes no tap.
constexpr double kSlideInReach = 5;
constexpr double kDiscardDepth = 300;
constexpr double kSendSoundDelay = 0.1;

constexpr double kDotRadius = 6.5;
constexpr double kDotSpacing = 35;
constexpr double kDotsMiddle = 27;
constexpr double kLockCaptionTop = 18;
constexpr double kLockCaptionScale = 0.85;
constexpr std::string_view kLockCaption = "%chat_reputation_lock_pop_up_caption%";

// Walks back until a node has no previous one. A chain that loops ends at the first node met
// twice: from S to A to B and back to A, the result is A.
const PlotNode& first_node_of_chain(const PlotNode& node) {
  const PlotNode* first = &node;
  std::set<const PlotNode*> passed{first};
  while (const PlotNode* previous = story::message_get_previous_message(*first)) {
    first = previous;
    if (!passed.insert(previous).second) break;
  }
  return *first;
}

// The change concerns whoever spoke last.
void change_reputation(const ChatMessage& answer, const Conversation& conversation) {
  const PlotNode& node = *answer.node;
  const SenderGroup* listener = conversation.newest_group(false);
  // An action of 0 changes nothing, and without a listener there is nobody to apply it to; neither
  // case is logged.
  if (node.relationships_action == 0 || !listener) return;
  story::reputation_apply(listener->character, node.relationships_action);
  platform::files().append(core::kRelationshipLogFile,
                           fmt::format("{} : {}\nmessage id: {}\n{}\n\n", node.tab_name,
                                       first_node_of_chain(node).short_name, node.id, answer.text));
}

}  // namespace

o_chat_answers::o_chat_answers(o_chat_message_list& chat) : chat_(chat) {}

// The flying message is an object of its own, made in chat_answer_send, so it has to be destroyed
// along with the area.
void o_chat_answers::on_destroy() { sent_message_.destroy(); }

void o_chat_answers::chat_answers_new_answers(std::vector<ChatMessage> answers) {
  // The carousel finds the other answer as 1 minus the selected index, which holds for two at
  // most.
  core::assertion(answers.size() == 1 || answers.size() == 2, "Number of answers should be 1 or 2!");
  chat_answers_clear();
  carousel_.offer(std::move(answers));
}

// Ends the current offer. Raising the number makes an unlock pop-up opened for it harmless, and
// the index must go because it points into the emptied list. The discarded and the flying answer
// are left alone, since chat_answer_send calls this in the middle of a send.
void o_chat_answers::chat_answers_clear() {
  carousel_.clear();
  ++offer_number_;
  lock_.reset();
  reputation_unlock_message_.reset();
}

void o_chat_answers::fade_to(double alpha, double seconds) {
  // Stopped first so that two fades do not pull at the same alpha.
  area_fade_.stop();
  area_fade_ = tween(*this, answer_area_alpha_, alpha, seconds, {Ease::cubic_in_out});
}

void o_chat_answers::on_step() {
  const bool takes_input = chat_->is_in_front() && !shell::is_pop_up_showed();
  // The footer comes before the carousel, so it judges the release by the state the player saw,
  // before a tap can empty the offer.
  if (takes_input && pointer().is_released) answer_footer_take_release(footer_state());
  // The carousel steps even without control, which lets a drag ease back. Control is withheld
  // while the lock dissolves, so the answers can be neither switched nor sent meanwhile.
  const bool is_tapped = carousel_.step(takes_input && is_wait_answer_ && !lock_.is_dissolving());
  // One answer at a time: taps are dropped while the last one is still flying.
  if (is_tapped && !is_message_was_sended()) chat_answer_try_send();
  if (lock_.has_dissolved()) finish_unlocking();
  animate();
}

void o_chat_answers::animate() {
  if (!shell::is_ui_transition_in_progress()) {
    // During a transition of the interface the lock caption and the sliding in stand still.
    const bool has_lock = std::ranges::any_of(carousel_.answers(), &OfferedAnswer::is_locked);
    reputation_lock_alpha_ = lerp(reputation_lock_alpha_, has_lock ? 1 : 0, 0.14);
    if (is_wait_answer_) carousel_.slide_in();
  }
  const bool has_choice = is_wait_answer_ && carousel_.other();
  // The product is stored and fed into the next step, so the factors compound. A lock alpha of 1
  // makes it 0: the dots and the lock caption share the top of the strip and must not show
  // together.
  select_circles_alpha_ = answer_area_alpha_ * lerp(select_circles_alpha_, has_choice ? 1 : 0, 0.3) *
                          std::pow(1 - reputation_lock_alpha_, 3);

  if (!phantom_discarded_message_) return;
  // Covers a tenth of the remaining way each step, from 0 to 30 to 57, and so only nears the
  // depth. Hence the answer is dropped once less than 1 is left.
  phantom_discarded_message_->y = lerp(phantom_discarded_message_->y, kDiscardDepth, 0.1);
  if (phantom_discarded_message_->y > kDiscardDepth - 1) phantom_discarded_message_.reset();
}

void o_chat_answers::chat_answer_try_send() {
  const OfferedAnswer& answer = carousel_.front();
  if (answer.y >= kSlideInReach) return;
  if (!answer.is_locked()) {
    chat_answer_send();
    return;
  }
  shell::PopUp pop_up{.header = language_interface_get_string(kLockCaption)};
  if (story::chat_message_is_reputation_enough(answer.message)) {
    // Captures the offer number and an index, not the answer itself, because the offer may be
    // replaced while the pop-up is open.
    const auto unlock = [offer = offer_number_, index = carousel_.selected_answer()](o_chat_answers& area) {
      area.chat_answer_reputation_unlock(offer, index);
    };
    pop_up.body = language_interface_get_string("%chat_reputation_lock_pop_up_body_enough%");
    pop_up.choices = {{language_interface_get_string("%chat_reputation_lock_pop_up_unlock_button%"),
                       shell::Weight::bold,
                       {*this, unlock}}};
  } else {
    pop_up.body = language_interface_get_string("%chat_reputation_lock_pop_up_body_not_enough%");
    pop_up.choices = shell::ok_choice({*this, [](o_chat_answers& area) { area.lock_.shake(); }});
  }
  shell::ui_show_pop_up(std::move(pop_up));
}

void o_chat_answers::chat_answer_reputation_unlock(int offer, std::size_t index) {
  // With the same offer still standing, the index is valid, as the list keeps its order until it
  // is cleared.
  if (offer != offer_number_) return;
  reputation_unlock_message_ = index;
  // The story counts the node as unlocked now, but the message keeps its lock until
  // finish_unlocking, so that draw_answer goes on painting the dissolve.
  story::reputation_locked_message_unlock(*carousel_.answers()[index].message.node);
  lock_.dissolve();
  core::sound_arr_play(core::Sfx::game_win);
}

void o_chat_answers::finish_unlocking() {
  lock_.reset();
  // The index is kept afterwards: draw_chat_answers needs it to let the caption fade out.
  if (reputation_unlock_message_) carousel_.answers()[*reputation_unlock_message_].message.reputation_lock.reset();
}

void o_chat_answers::chat_answer_send() {
  // Copies, because chat_answers_clear destroys the originals that front() and other() refer to.
  const OfferedAnswer answer = carousel_.front();
  if (const OfferedAnswer* other = carousel_.other()) phantom_discarded_message_ = *other;
  chat_answers_clear();

  o_chat_message& bubble = chat_->push_answer(answer.message);
  sent_message_ = create<o_chat_player_sended_message>(o_chat_player_sended_message::kDepth, bubble, answer.size,
                                                       chat_->shows_delivery_status());
  change_reputation(answer.message, chat_->conversation());
  // Must be set before the alarm goes off, since run_sent_answer dereferences it.
  delayed_message_ = answer.message.node;
  answer_alarm_.arm(story::answer_frames());
  core::sound_arr_play(core::Sfx::chat_send, kSendSoundDelay);
}

void o_chat_answers::run_sent_answer() { story::dialog_process_answer(*delayed_message_); }

FooterState o_chat_answers::footer_state() const {
  return {.tab_name = chat_->current_tab_name(),
          .has_answers = !carousel_.answers().empty(),
          .is_inactive = !chat_->is_shown_online() && !is_offering()};
}

void o_chat_answers::draw_chat_answers() const {
  const double alpha = answer_area_alpha_;
  if (alpha <= 0) return;
  const Rect strip = Rect::corners({0, list_area().bottom()}, {core::view_w(), core::view_h()});
  draw_rect(strip, {core::color_light_gray, alpha});
  draw_rect({strip.x, strip.y, strip.w, 1}, {kSilver, alpha});
  draw_page_dots();

  if (is_offering()) {
    if (reputation_lock_alpha_ > kTolerance &&
        (carousel_.answers().front().is_locked() || reputation_unlock_message_)) {
      draw_text(language_interface_get_string(kLockCaption), {strip.centre().x, strip.y + kLockCaptionTop},
                {.font = core::f_chat_italic,
                 .color = core::color_black,
                 .alpha = reputation_lock_alpha_ * alpha,
                 .anchor = Anchor::top,
                 .scale = kLockCaptionScale});
    }
    for (const OfferedAnswer& answer : carousel_.answers()) draw_answer(answer, carousel_.scroll());
    if (const auto& phantom = carousel_.phantom_answer()) draw_answer(*phantom, carousel_.scroll());
  }
  // Outside the offering branch, because the carousel is already empty when this answer slides
  // away.
  if (phantom_discarded_message_) draw_answer(*phantom_discarded_message_, 0);
  if (sent_message_) sent_message_->paint(alpha);
  draw_answer_footer(footer_state(), alpha);
}

void o_chat_answers::draw_page_dots() const {
  if (select_circles_alpha_ <= 0.1) return;
  for (const std::size_t page : {0U, 1U}) {
    // Page 0 lies 17.5 left of the middle and page 1 17.5 right of it. Pages follow the list, so a
    // locked answer has the left dot.
    const Vec2 centre{core::view_w() / 2 + (page == 0 ? -kDotSpacing : kDotSpacing) / 2,
                      list_area().bottom() + kDotsMiddle};
    draw_disc(centre, kDotRadius,
              {page == carousel_.selected_answer() ? kSilver : core::color_gray, select_circles_alpha_});
  }
}

void o_chat_answers::draw_answer(const OfferedAnswer& answer, double shift) const {
  // Without a place yet, box() would put it at the left edge.
  if (!answer.x) return;
  const Rect box = answer.box().moved({shift, 0});
  if (answer.is_locked()) {
    lock_.paint(answer, box, answer_area_alpha_);
  } else {
    draw_message(answer.message, box, answer_colors(0), answer_area_alpha_);
  }
}

}  // namespace messenger
