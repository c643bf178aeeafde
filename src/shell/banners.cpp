/*
 * Shows message and reward banners one after another. The two ui_show functions create a hidden
 * banner and hand it to the controller's queue, and the controller's step shows the next one when
 * the reference to the current one has gone empty. That happens when a banner destroys itself
 * after sliding out, so nothing has to report back. The two kinds differ in look, sound and what a
 * tap does.
 */
#include "shell/banners.h"

#include <algorithm>
#include <utility>

#include "core/debug.h"
#include "core/fonts.h"
#include "core/game_phase.h"
#include "core/sounds.h"
#include "core/strings.h"
#include "runtime/text.h"
#include "runtime/utf8.h"
#include "shell/banner.h"
#include "shell/booster_badge.h"
#include "shell/marks.h"
#include "shell/menu.h"
#include "shell/modal.h"
#include "shell/painters.h"
#include "shell/ports.h"
#include "shell/slide.h"

namespace shell {
using namespace runtime;

namespace {

constexpr Color kTextColor = color_hex(0x2F2F30);
// Between a banner's text and its right edge: the close cross and its margins.
constexpr double kCloseZoneWidth = 127;

// Estimates the cut from the average width of a character: 40 characters that take 800 units, in a
// width of 500, are cut to 25. Letters differ in width, so the result fits only roughly.
std::string clipped_first_line(const std::string& text, double width) {
  std::string line = core::string_one_line(text);
  const double full_width = text_width(line, core::f_chat);
  if (full_width <= width) return line;
  return core::string_clipper(line, static_cast<int>(utf8_length(line) * width / full_width));
}

void open_chat_from_anywhere(const std::string& tab_name) {
  if (!is_chat_open()) menu_go_to(Menu::chats);
  ports().open_chat(tab_name);
}

class o_ui_new_message_notification : public Banner {
 public:
  static constexpr int kDepth = -137;

  o_ui_new_message_notification(std::string tab_name, std::string text)
      : Banner({.picture_frame = 1, .height = 125, .hide_frames = 180}),
        tab_name_(std::move(tab_name)),
        text_(std::move(text)) {}

 private:
  static constexpr double kAvatarPadding = 20;
  static constexpr double kTextBottomPadding = 16;
  static constexpr int kSoundPriority = 5;

  // The chat's card is fetched when the banner's turn comes, not when it is queued, so it shows
  // the chat as it is by then.
  void on_show() override {
    chat_ = ports().chat_card(tab_name_);
    audio_play(Sound{"snd_new_chat_notification_01"}, kSoundPriority);
  }

  // During a level even the close cross does not answer. The release stays with the level, and the
  // banner leaves by its timer.
  bool takes_input() const override { return !core::is_in_mini_game(); }

  bool on_tap() override {
    core::assertion(!tab_name_.empty(), "tab_name empty!");
    const ChatView* open_chat = find<ChatView>();
    // The player is already reading this chat, so the banner only has to go.
    if (open_chat && open_chat->open_tab_name() == tab_name_) return true;
    // The screen under a modal must stay until that is answered, and the slide may then outlast this banner.
    if (!open_chat && !is_pop_up_showed()) menu_go_to(Menu::chats);
    // The slide is given to the controller and the lambda keeps its own copy of the tab name, so
    // neither depends on this banner.
    ui_universal_transition(find<o_ui_notification_controller>(), SlideDirection::forward,
                            [tab_name = tab_name_] { open_chat_from_anywhere(tab_name); });
    return true;
  }

  void draw_content(Rect body) const override {
    const Rect avatar = Rect(body.x, body.y, body.h, body.h).grown(-kAvatarPadding);
    const double left = avatar.right() + kAvatarPadding;
    // What the avatar and the close zone leave over: of a body 616 wide, 125 go to the avatar with
    // its padding and 127 to the cross, so 364 remain. The name is shrunk to this width, while the
    // message is cut to it.
    const double width = body.right() - kCloseZoneWidth - left;
    ui_draw_avatar(chat_.avatar, avatar);
    draw_text(
        chat_.name, {left, avatar.y},
        {.font = core::f_chat_bold, .color = kTextColor, .scale = scale_to_fit(chat_.name, core::f_chat_bold, width)});
    draw_text(clipped_first_line(text_, width), {left, body.bottom() - kTextBottomPadding},
              {.font = core::f_chat, .color = kTextColor, .anchor = Anchor::bottom_left});
  }

  std::string tab_name_;
  std::string text_;
  ChatCard chat_;
};

struct RewardIcon {
  Sprite sprite;
  int frame = 0;
  double scale = 1;
};

// The booster's enum value serves as the frame number, so the order of core::BoosterType and that
// of the frames must agree.
RewardIcon booster_icon(core::BoosterType type) { return {kBoosterIcons, static_cast<int>(type)}; }

RewardIcon icon_of(RewardKind kind) {
  switch (kind) {
    case RewardKind::coins: return {.sprite = kCoinIcon, .scale = 0.85};
    case RewardKind::lives: return {kLifeIcon};
    case RewardKind::booster_shot: return booster_icon(core::BoosterType::shot);
    case RewardKind::booster_shuffle: return booster_icon(core::BoosterType::shuffle);
    case RewardKind::booster_color_hit: return booster_icon(core::BoosterType::color_hit);
    // There is no default case, so a compiler can warn about a kind that was added but not handled
    // here. This one ends at the default avatar below.
    case RewardKind::other: break;
  }
  return {kDefaultAvatar};
}

class o_ui_reward_notification : public Banner {
 public:
  static constexpr int kDepth = -134;

  o_ui_reward_notification(std::string text, RewardKind kind)
      : Banner({.picture_frame = 0, .height = 110, .hide_frames = 102}), text_(std::move(text)), icon_(icon_of(kind)) {}

 private:
  static constexpr double kIconPadding = 10;
  // The text is never cut, so it may come closer to the cross than a message does.
  static constexpr double kTextOverhang = 40;

  void on_show() override { core::sound_arr_play(core::Sfx::ui_reward_notify); }

  void draw_content(Rect body) const override {
    const Rect cell{body.x, body.y, body.h, body.h};
    // For a body 110 high the side is 90, and coins at 0.85 get 76.5.
    const double side = (body.h - 2 * kIconPadding) * icon_.scale;
    // With the overhang, 616 - 127 + 40 - 110 leaves 419 units. A longer text is scaled down to
    // that.
    const double width = body.right() - kCloseZoneWidth + kTextOverhang - cell.right();
    draw_sprite_stretched(icon_.sprite, Rect::around(cell.centre(), {side, side}), {.frame = icon_.frame});
    draw_text(text_, {cell.right(), cell.centre().y},
              {.font = core::f_chat,
               .color = kTextColor,
               .anchor = Anchor::left,
               .scale = scale_to_fit(text_, core::f_chat, width)});
  }

  std::string text_;
  RewardIcon icon_;
};

// Without a queue, as in the level editor, there are no banners.
template <class Kind, class... Args>
void queue_banner(Args&&... args) {
  // The banner is created only once a controller is found. Otherwise it would stay hidden with
  // nobody to show or destroy it.
  if (auto* controller = find<o_ui_notification_controller>()) {
    controller->enqueue(create<Kind>(Kind::kDepth, std::forward<Args>(args)...));
  }
}

}  // namespace

void o_ui_notification_controller::enqueue(Banner& banner) { queue_of_notifications_.emplace_back(banner); }

void o_ui_notification_controller::on_step() {
  // Keeps to one banner at a time: the reference stays set through the slide down, the wait and
  // the slide back.
  if (current_notification_ || queue_of_notifications_.empty()) return;
  current_notification_ = queue_of_notifications_.front();
  queue_of_notifications_.pop_front();
  // A banner hidden while still queued is destroyed and leaves an empty reference behind. Such an
  // entry is used up without showing anything, and the next step tries the one after it.
  if (current_notification_) current_notification_->show();
}

void ui_show_notification(const std::string& tab_name, const std::string& text) {
  // Must come before the new banner is queued, or that one would be hidden as well. An older one
  // on screen slides out, and a queued one goes at once.
  for (Banner* older : all<o_ui_new_message_notification>()) older->hide();
  queue_banner<o_ui_new_message_notification>(tab_name, ports().message_as_shown(text));
}

void ui_show_reward_string(const std::string& text, RewardKind kind) {
  queue_banner<o_ui_reward_notification>(text, kind);
}

bool is_ui_reward_string_showed() {
  const auto* controller = find<o_ui_notification_controller>();
  return exists<o_ui_reward_notification>() || (controller && controller->has_queued_banner());
}

bool is_under_banner(Vec2 point) {
  // Queued banners are asked too, but they answer false because they are not visible yet.
  return std::ranges::any_of(all<Banner>(), [point](const Banner* banner) { return banner->covers(point); });
}

}  // namespace shell
