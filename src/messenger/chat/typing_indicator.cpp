/*
 * Animates and draws the typing bubble and its avatar under a conversation. nrs_typing_begin
 * chooses the landing place, reserves room there and starts the tweens; step advances the dots and
 * keeps a resting avatar aligned; nrs_typing_end gives the room back and fades the bubble.
 * Positions are kept as heights in the conversation, and the scroll is added to reach the screen.
 * Whether the typist also owns the last group decides if the avatar is reused or fades in and out.
 */
#include "messenger/chat/typing_indicator.h"

#include <algorithm>
#include <cmath>

#include "core/debug.h"
#include "core/palette.h"
#include "core/sounds.h"
#include "messenger/chat/layout.h"
#include "runtime/draw.h"
#include "shell/painters.h"
#include "story/cast.h"

namespace messenger {

using namespace runtime;

namespace {

constexpr double kBubbleWidth = 110;
constexpr double kDotRadius = 6.5;
constexpr double kDotSpacing = 20;
constexpr double kRise = 60;

constexpr double kAppearSeconds = 0.5;
constexpr double kAvatarFadeSeconds = 0.75;
constexpr double kVanishSeconds = 0.4;
// Under a held finger the list stands still, and the avatar travels instead.
constexpr double kAvatarTravelSeconds = 1;

constexpr double kPhasePerStep = 0.5;
constexpr double kPhaseBetweenDots = 5;
constexpr double kDegreesPerPhase = 3.6;

// The player has answered the first message after the new-messages line, or has opened the new dialog.
bool replies_in_new_dialog(const Conversation& conversation) {
  const SenderGroup* group = conversation.newest_group(false);
  return group && group != &conversation.groups().front() && group != conversation.last_group() &&
         conversation.ends_at_stamp(*group);
}

}  // namespace

bool TypingIndicator::continues_last_group() const {
  const SenderGroup* last = conversation_.last_group();
  return last && last->character == character_;
}

// The typing sound marks a new voice or a new dialog, not every message.
bool TypingIndicator::announces_itself() const {
  if (replies_in_new_dialog(conversation_)) return true;
  if (is_notice_) return false;
  const std::vector<SenderGroup>& groups = conversation_.groups();
  if (groups.empty()) return true;

  const bool is_lone_bubble = groups.back().list_of_messages.size() == 1;
  if (groups.size() > 2 && is_lone_bubble && conversation_.ends_at_stamp(groups[groups.size() - 2])) return true;
  // By now, a typist who already owns the last group is heard only when that group is the whole
  // conversation and holds one bubble. Another typist is silent right after the player's message.
  return continues_last_group() ? groups.size() == 1 && is_lone_bubble : !groups.back().is_player();
}

void TypingIndicator::nrs_typing_begin(const story::ChatMessage& message) {
  core::assertion(!message.is_player(), "Character don't must be Player");
  character_ = message.character();
  avatar_ = story::characters_get_avatar(character_);
  is_notice_ = message.kind == story::MessageKind::group_notice;
  // show_avatar reads typing_y_, so the bubble is placed first, and both need character_ to be
  // set.
  place_bubble();
  show_avatar();

  typing_animation_progress_ = 0;
  typing_alpha_ = 0;
  typing_shift_y_ = kRise;
  // A fade-out from an earlier typing may still be writing typing_alpha_; it ends here before the
  // new tween takes the value over.
  bubble_animation_.stop();
  bubble_animation_ = tween(owner_, typing_alpha_, 1, kAppearSeconds, {Ease::cubic_in_out})
                          .with(typing_shift_y_, 0, kAppearSeconds, {Ease::cubic_in_out});
  if (announces_itself()) core::sound_message_typing();
}

// Where the message will land, so that it does not jump when it arrives; below it the gap that ends every group.
void TypingIndicator::place_bubble() {
  typing_y_ = conversation_.next_top(continues_last_group());
  // next_top may lie inside the gap that closes the last group, so only the excess counts: with
  // height 1000, top 990, size 80 and padding 20, the reserve is 90.
  reserve_ = typing_y_ - conversation_.height() + avatar_size() + kPaddingBetweenSenders;
}

void TypingIndicator::show_avatar() {
  avatar_fade_.stop();
  if (continues_last_group()) {
    typing_avatar_alpha_ = 1;
    // On a free list step() places the avatar from the scroll; under a finger it has to be sent
    // from the last group to the bubble.
    if (!scroll_.is_held()) return;
    typing_avatar_y_ = last_avatar_top();
    move_avatar(typing_y_, kAvatarTravelSeconds);
    return;
  }
  // Same distance, time and easing as the bubble's shift, so the two rise together.
  typing_avatar_y_ = typing_y_ + kRise;
  move_avatar(typing_y_, kAppearSeconds);
  typing_avatar_alpha_ = 0;
  avatar_fade_ = tween(owner_, typing_avatar_alpha_, 1, kAvatarFadeSeconds, {Ease::cubic_in_out});
}

void TypingIndicator::nrs_typing_end() {
  reserve_ = 0;
  if (scroll_.is_held()) {
    move_avatar(last_avatar_top(), kAvatarTravelSeconds);
  } else if (continues_last_group()) {
    avatar_move_.stop();
  }
  if (!continues_last_group()) {
    avatar_fade_.stop();
    avatar_fade_ = tween(owner_, typing_avatar_alpha_, 0, kVanishSeconds);
  }
  bubble_animation_.stop();
  bubble_animation_ = tween(owner_, typing_alpha_, 0, kVanishSeconds);
}

void TypingIndicator::move_avatar(double to, double seconds) {
  avatar_move_.stop();
  avatar_move_ = tween(owner_, typing_avatar_y_, to, seconds, {Ease::cubic_in_out});
}

double TypingIndicator::last_avatar_top() const {
  return conversation_.height() - avatar_size() - kPaddingBetweenSenders;
}

// Pinned, the avatar stands where it will be once the list has glided to its end.
double TypingIndicator::avatar_screen_top() const {
  if (avatar_move_.is_playing() || !continues_last_group()) return scroll_.drawn() + typing_avatar_y_;
  // continues_last_group() holds here, so last_group() is not null.
  return scroll_.destination() + (reserve_ > 0 ? typing_y_ : conversation_.last_group()->avatar_top);
}

void TypingIndicator::step() {
  typing_animation_progress_ -= kPhasePerStep;
  // Storing the pinned place as a height lets a later tween start where the avatar is seen.
  if (continues_last_group() && !avatar_move_.is_playing()) typing_avatar_y_ = avatar_screen_top() - scroll_.drawn();
}

void TypingIndicator::nrs_typing_draw() const {
  const SenderGroup* last = conversation_.last_group();
  // Once the player's group is last, the leftover avatar disappears together with the faded
  // bubble.
  if (is_notice_ || !last || (last->is_player() && typing_alpha_ <= 0)) return;
  const Rect avatar = avatar_box(avatar_screen_top());
  if (typing_avatar_alpha_ > 0 && is_in_view(avatar))
    shell::ui_draw_avatar(avatar_, avatar, kWhite, typing_avatar_alpha_);
  if (typing_alpha_ > 0) draw_bubble();
}

void TypingIndicator::draw_bubble() const {
  const Rect box{character_bubble_left(), scroll_.drawn() + typing_y_ + typing_shift_y_, kBubbleWidth, avatar_size()};
  // Squared, the fade is weaker midway: 0.5 gives 0.25.
  const double alpha = typing_alpha_ * typing_alpha_;
  draw_rounded_rect(box, kBubbleRadius, {core::color_chat_msg_bg_bot.current(), alpha});
  for (const int dot : {-1, 0, 1}) {
    // Each step turns the wave by 1.8 degrees and its absolute value repeats after 180, so a dot
    // pulses once in 100 steps; neighbours are 18 degrees apart.
    const double wave = polar(1, kDegreesPerPhase * (typing_animation_progress_ + kPhaseBetweenDots * dot)).y;
    draw_disc(box.centre() + Vec2(dot * kDotSpacing, 0), kDotRadius,
              {core::color_gray, std::clamp(std::abs(wave), 0.1, 0.9) * alpha});
  }
}

}  // namespace messenger
