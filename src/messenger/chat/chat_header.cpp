/*
 * Draws the open chat's top bar and decides when its state line changes between online and
 * offline. A small object at its own depth does the drawing by calling back into the message list,
 * which holds the name, the buttons and the state. The list computes the state anew on each step,
 * and an alarm takes it over only once it has differed from the shown one for long enough.
 */
#include "core/online.h"
#include "core/palette.h"
#include "localisation/interface_text.h"
#include "messenger/answers/answer_area.h"
#include "messenger/chat/chat_info.h"
#include "messenger/chat/chat_view.h"
#include "messenger/chat/layout.h"
#include "messenger/rooms/chat_rooms.h"
#include "runtime/world.h"
#include "shell/slide.h"
#include "story/gates.h"
#include "story/pump.h"
#include "story/wait.h"

// The open chat's top bar, and the online state that it shows.
namespace messenger {

using namespace runtime;

namespace {

// A state that lasts less long is never shown.
constexpr int kOnlineChangeFrames = 90;
constexpr double kNameMiddle = 36;
constexpr double kStateMiddle = kNameMiddle + 35;
constexpr double kStateScale = 0.8;
constexpr double kAvatarRoom = 100;
constexpr double kBackArrowRoom = 80;

// Draws the bar at its own depth: above the bubbles and the offline strip.
class o_chat_header : public Object {
 public:
  static constexpr int kDepth = -4;

  explicit o_chat_header(o_chat_message_list& chat) : chat_(chat) {}

 private:
  void on_draw() override { chat_->draw_chat_header(); }

  Ref<o_chat_message_list> chat_;
};

// The name is centred, so the wider of the two buttons limits it on both sides.
double room_for_name(const shell::HeaderButtons& buttons) {
  // Without a label the avatar decides, with 100 on each side. A label 50 wide takes 80 + 50 =
  // 130, which leaves the name the view's width less 260.
  const std::string label = buttons.left ? localisation::language_interface_get_string(buttons.left->label) : "";
  return core::view_w() - 2 * std::max(kAvatarRoom, kBackArrowRoom + text_width(label, core::f_chat_bold));
}

}  // namespace

void o_chat_message_list::create_header() {
  header_ = create<o_chat_header>(o_chat_header::kDepth, *this);
  header_buttons_.left = {.icon = shell::HeaderIcon::back_arrow, .action = {*this, &o_chat_message_list::close}};
  header_buttons_.right = {.avatar = chat_room_get_avatar(current_tab_name()),
                           .action = shell::slide_action(this, shell::SlideDirection::forward,
                                                         [tab_name = current_tab_name()] { go_to_info(tab_name); })};
}

bool o_chat_message_list::chat_is_online() const {
  // Any sign that the story is busy here counts as online, and so does a choice of answers that
  // waits for the player.
  if (!is_ready_for_message() || answers_->is_offering() || story::pump_is_busy() || exists<story::CallScreen>()) {
    return true;
  }
  // With nothing going on, a short wait still keeps the chat online. A long one shows it offline,
  // unless the list gate names this very tab.
  const story::MessageTimer* wait = story::message_timer_of_tab(current_tab_name());
  const std::optional<story::NodeAddress>& list_gate = story::gates().pending_plot_blocker_list_complete;
  return (wait && !wait->is_long()) || (list_gate && list_gate->tab_name == current_tab_name());
}

void o_chat_message_list::step_online_state() {
  if (shell::is_ui_transition_in_progress()) return;
  if (chat_is_online() == is_chat_online_) {
    // A change that reverts in time is dropped: back to the shown state after 60 frames, the next
    // difference has to last the full 90 again.
    online_alarm_.cancel();
  } else if (!online_alarm_.is_running()) {
    // Armed only when idle, as the difference is seen anew on every step. The alarm computes the
    // state again when it fires.
    online_alarm_.arm(kOnlineChangeFrames);
  }
}

// Losing the device's connection shows at once, without the delay.
bool o_chat_message_list::is_shown_online() const { return is_chat_online_ && core::is_device_online(); }

void o_chat_message_list::draw_chat_header() const {
  const Vec2 top_centre{core::view_w() / 2, core::screen_shift_top()};
  const std::string name = chat_room_get_name(current_tab_name());
  shell::draw_top_bar();
  draw_text(name, top_centre + Vec2(0, kNameMiddle),
            {.font = core::f_chat_bold,
             .color = kWhite,
             .anchor = Anchor::centre,
             .scale = scale_to_fit(name, core::f_chat_bold, room_for_name(header_buttons_))});
  draw_text(localisation::language_interface_get_string(is_shown_online() ? "%chat_online%" : "%chat_offline%"),
            top_centre + Vec2(0, kStateMiddle),
            {.font = core::f_chat, .color = core::color_light_gray, .anchor = Anchor::centre, .scale = kStateScale});
  shell::ui_header_button_draw(header_buttons_, top_centre.y);
}

}  // namespace messenger
