/*
 * Runs the open chat as a screen: it loads the history, keeps the scroll within its borders, takes
 * taps and draws the list. The scroll position is the top edge of the conversation, and the same
 * drawn value serves both painting and hit tests. Both borders derive from the conversation's
 * laid-out height, so each change of height needs a new layout before they are computed. What lies
 * over the chat, such as the viewer, an info screen, a slide or a pop-up, decides which input a
 * step accepts.
 */
#include "messenger/chat/chat_view.h"

#include "core/palette.h"
#include "messenger/answers/answer_area.h"
#include "messenger/chat/chat_info.h"
#include "messenger/chat/history.h"
#include "messenger/chat/layout.h"
#include "messenger/chat/message_painter.h"
#include "messenger/chat/navigation.h"
#include "messenger/chat/viewer_link.h"
#include "messenger/rooms/chat_rooms.h"
#include "messenger/viewer/photo_viewer.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/view.h"
#include "runtime/world.h"
#include "shell/back_button.h"
#include "shell/banners.h"
#include "shell/modal.h"
#include "shell/slide.h"
#include "story/cast.h"
#include "story/photos.h"
#include "story/pump.h"

// The open chat as a screen: its life, its scroll and its drawing.
namespace messenger {

using namespace runtime;

namespace {

constexpr std::string_view kDiaryTab = "T_Diary_bot";
constexpr double kDescriptionGap = 32;

// Shared by measuring and drawing; with different widths the reserved height would not match the
// text.
double description_wrap() { return core::view_w() - 200; }

// Above the first message of a private chat.
std::string description_of(const std::string& tab_name) {
  const std::vector<std::string_view> characters = chat_room_get_characters(tab_name);
  // With an empty description no height is reserved above the messages.
  if (characters.empty() || chat_room_is_group_chat(tab_name)) return "";
  return story::characters_get_description(characters.front());
}

}  // namespace

void o_chat_message_list::on_create() {
  story::pump_clear();
  track_index_ = row_.record.track;
  is_chat_online_ = row_.is_online;
  description_ = description_of(current_tab_name());
  if (!description_.empty()) {
    description_height_ = text_height(description_, core::f_chat_italic, description_wrap()) + kDescriptionGap;
  }
  // Needs the description's height, which goes into the top border.
  load_history();
  create_header();
  answers_ = create<o_chat_answers>(o_chat_answers::kDepth, *this);
  // After the header, which it covers.
  create<o_ui_photo_controller>(o_ui_photo_controller::kDepth);
}

void o_chat_message_list::load_history() {
  // Comes before the loading, which reads the same record.
  chat_add_date_line(row_.record);
  chat_load(row_.record, conversation_);
  map_of_chat_messages_time_ = row_.record.chat_messages_time.value_or(SendTimes());

  // Only the last bubble of the newest group carries the status. Without a recorded time it still
  // shows as read, just with no time passed along.
  if (const SenderGroup* group = conversation_.newest_group(true); group && shows_delivery_status()) {
    const auto sent = map_of_chat_messages_time_.find(group->last().message().full_id());
    const bool is_known = sent != map_of_chat_messages_time_.end();
    group->last().bubble->show_read_status(is_known ? std::optional(sent->second) : std::nullopt);
  }
  // Follows the status line, which takes room under its bubble. The layout gives the height, the
  // height gives the borders, and only then can the chat open at its end.
  conversation_.lay_out();
  scroll_.set_borders(top_border(), bottom_border());
  scroll_.jump_to(bottom_border());
}

void o_chat_message_list::on_destroy() {
  story::pump_clear();
  destroy_all<o_chat_info>();
  destroy_all<o_ui_photo_controller>();
  answers_.destroy();
  header_.destroy();
  conversation_.nrs_clean_memory();
  story::photo_clean_memory();
}

void o_chat_message_list::close() {
  shell::ui_universal_transition(this, shell::SlideDirection::back, go_to_chat_list);
}

bool o_chat_message_list::shows_delivery_status() const { return current_tab_name() != kDiaryTab; }

bool o_chat_message_list::is_photo_showed() const { return is_ui_photo_showed(); }

bool o_chat_message_list::is_in_front() const {
  // Pop-ups are not covered here; the step tests them separately.
  return !is_photo_showed() && !exists<o_chat_info>() && !shell::is_ui_transition_in_progress();
}

void o_chat_message_list::on_step() {
  const bool takes_taps = is_in_front() && !shell::is_pop_up_showed();
  // Once an answer has been sent, scrolling and the header buttons pause, while taps on pictures
  // and avatars still work.
  const bool has_control = takes_taps && !answers_->is_message_was_sended();
  // Covers the frame in which a shift has just finished too, so the list also follows the last bit
  // of movement.
  if (conversation_.any_bubble(&o_chat_message::is_shifting)) follow_bottom();
  step_scroll(has_control);
  // The countdown stands still while something covers the chat, so the message does not arrive
  // unseen.
  if (typing_message_ && is_in_front()) count_typing_down();
  typing_.step();
  step_online_state();
  core::theme_step();

  const Vec2 finger = pointer().position;
  is_finger_on_list_ = takes_taps && list_area().contains(finger) && !shell::is_under_banner(finger);
  if (is_finger_on_list_ && pointer().is_tapped) take_list_taps();
  if (has_control) shell::ui_header_button_step(header_buttons_, *this, core::screen_shift_top());
  // The info screen handles the back button itself; without this test one press would close both.
  if (!exists<o_chat_info>() && shell::is_back_button_pressed(*this)) close();
}

double o_chat_message_list::bottom_border() const {
  // The position at which the conversation ends on the list's lower edge. With that edge at 1000,
  // a height of 1500 and no typing reserve, it is -500.
  return list_area().bottom() - conversation_.height() - typing_.reserve();
}

// A conversation that fits sits at the bottom and does not scroll.
double o_chat_message_list::top_border() const {
  const double room = list_area().h - core::screen_shift_top() - core::screen_shift_bottom();
  // Equal borders leave the scroll no way to travel.
  if (conversation_.height() + description_height_ < room) return bottom_border();
  return list_area().y + 2 * kPaddingBetweenMessages + description_height_;
}

void o_chat_message_list::follow_bottom() {
  conversation_.lay_out();
  scroll_.follow_bottom(top_border(), bottom_border());
}

void o_chat_message_list::step_scroll(bool has_control) {
  using Finger = ElasticScroll::Finger;
  // Decided at the press and kept until the next one: a drag that starts outside the list does not
  // begin to scroll when it enters, and one that starts inside goes on beyond the edge.
  if (pointer().is_pressed) is_scroll_blocked_ = !list_area().contains(pointer().position);
  const Finger finger = is_scroll_blocked_ ? Finger::holds : Finger::drags;
  scroll_.step(has_control ? finger : Finger::ignored);
}

void o_chat_message_list::take_list_taps() {
  const Vec2 finger = pointer().position;
  // Pictures are tried before avatars, and one tap opens at most one of them.
  if (o_chat_message* bubble = conversation_.picture_at(finger, scroll_.drawn())) {
    consume_tap();
    viewer_open(*bubble, picture_box(conversation_.box_of(*bubble, scroll_.drawn())), *answers_);
  } else if (const SenderGroup* group = conversation_.avatar_at(finger, scroll_.drawn())) {
    consume_tap();
    shell::ui_universal_transition(this, shell::SlideDirection::forward,
                                   [character = group->character] { go_to_character_info(character); });
  }
}

void o_chat_message_list::draw_chat_message_list() const {
  draw_rect(view_rect(), core::color_chat_bg.current());
  const double origin = scroll_.drawn();
  // Skipped once its lower edge has scrolled above the list.
  if (origin - kDescriptionGap > list_area().y) {
    draw_text(description_, {core::view_w() / 2, origin - kDescriptionGap},
              {.font = core::f_chat_italic, .color = kSilver, .anchor = Anchor::bottom, .wrap = description_wrap()});
  }
  const bool is_pressing = is_finger_on_list_ && pointer().is_held;
  // The typing indicator may draw the last avatar itself, in which case the conversation leaves it
  // out so that it does not appear twice.
  conversation_.nrs_chat_draw(
      {.origin = origin,
       .pressed_avatar = is_pressing ? conversation_.avatar_at(pointer().position, origin) : nullptr,
       .hides_last_avatar = typing_.draws_last_avatar()});
  typing_.nrs_typing_draw();
}

}  // namespace messenger
