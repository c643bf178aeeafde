#pragma once

#include <deque>
#include <string>

#include "runtime/ref.h"

// Notices that drop from the top of the screen, one at a time.
namespace shell {

class Banner;

class o_ui_notification_controller : public runtime::Object {
 public:
  static constexpr int kDepth = -1000;

  void enqueue(Banner& banner);
  bool has_queued_banner() const { return !queue_of_notifications_.empty(); }

 private:
  void on_step() override;

  std::deque<runtime::Ref<Banner>> queue_of_notifications_;
  runtime::Ref<Banner> current_notification_;
};

// A message has arrived in a chat that is not open. It replaces every earlier banner of its kind.
void ui_show_notification(const std::string& tab_name, const std::string& text);

enum class RewardKind { coins, lives, booster_shot, booster_shuffle, booster_color_hit, other };

// The text is final.
void ui_show_reward_string(const std::string& text, RewardKind kind);
// True while a reward banner is shown, or any banner is queued.
bool is_ui_reward_string_showed();

// Whether a banner hangs down over this point of the screen.
bool is_under_banner(runtime::Vec2 point);

}  // namespace shell
