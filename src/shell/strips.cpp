/*
 * Drives two strips, each placed by a progress from 0, tucked behind the top bar, to 1, fully
 * dropped. Each step asks the story status or the device's connection whether the strip is wanted
 * and moves the progress that way; drawing turns the progress into a y. The offline strip adds its
 * own drop to the story strip's y, so the two move down together.
 */
#include "shell/strips.h"

#include <algorithm>

#include "core/fonts.h"
#include "core/game_phase.h"
#include "core/level_goal.h"
#include "core/online.h"
#include "core/strings.h"
#include "core/trusted_time.h"
#include "localisation/date_strings.h"
#include "localisation/interface_text.h"
#include "runtime/draw.h"
#include "runtime/ease.h"
#include "runtime/maths.h"
#include "runtime/text.h"
#include "runtime/view.h"
#include "shell/banners.h"
#include "shell/marks.h"
#include "shell/menu.h"
#include "shell/modal.h"
#include "shell/painters.h"
#include "shell/ports.h"
#include "shell/slide.h"

namespace shell {
using namespace runtime;
using localisation::language_interface_get_string;

namespace {

constexpr double kStripHeight = 50;
constexpr double kMoveSpeed = 0.016;
constexpr double kTextScale = 0.77;
constexpr double kTextMiddle = 26;
constexpr double kTextMargins = 24;
constexpr double kShadowHeight = 4;
constexpr double kShadowAlpha = 0.25;
constexpr Color kStoryColor = color_hex(0x343D57);
constexpr Color kOfflineColor = color_hex(0x202229);

// A shorter wait is not worth a notice.
constexpr double kLongestSilentWait = 10;
constexpr int kOfflineDelayFrames = 240;

// At 0.016 a step, the whole way takes about 63 steps.
double moved(double progress, bool is_wanted) { return approach(progress, is_wanted ? 1 : 0, kMoveSpeed); }
double drop_at(double progress) { return kStripHeight * eased(Ease::quart_in_out, progress); }
// At progress 0 a strip's lower edge is level with the top bar's, and a full drop of 50 puts its
// upper edge there.
double hidden_y() { return menu_top_height() - kStripHeight; }

void draw_strip(double y, Color color, const std::string& text) {
  const double width = view_size().x;
  draw_rect({0, y, width, kStripHeight}, color);
  draw_shadow_line(y + kStripHeight, kShadowHeight, kShadowAlpha);
  draw_text(text, {width / 2, y + kTextMiddle},
            {.font = core::f_strip,
             .color = kWhite,
             .anchor = Anchor::centre,
             .scale = std::min(kTextScale, scale_to_fit(text, core::f_strip, width - kTextMargins))});
}

bool menu_has_story_strip() {
  const std::optional<Menu> menu = active_menu();
  return (menu == Menu::chats && !is_chat_open()) || menu == Menu::calls || menu == Menu::game;
}

// The end of a wait that is worth showing and has not yet passed.
std::optional<Datetime> shown_wait_end(const StoryStatus& story) {
  // A wait of exactly 10 seconds is still silent. Without a correct clock the end cannot be
  // judged, so no countdown shows.
  if (!story.wait || story.wait->seconds <= kLongestSilentWait || !core::time_is_correct()) return std::nullopt;
  if (core::time_correct_get() >= story.wait->due) return std::nullopt;
  return story.wait->due;
}

std::string stars_gate_text(int stars) {
  using namespace localisation;
  const std::string word = language_interface_get_plural_word(PluralType::star, stars, WordStyle::upper_case, true);
  return language_interface_get_string("%menu_collect_stars_to_continue%", stars, word);
}

std::string group_gate_text() {
  const int percent = core::group_goal_percent(ports().stars_of_newest_group());
  return language_interface_get_string("%menu_collect_data_to_continue%", percent);
}

}  // namespace

void o_ui_collect_to_continue::restart() {
  hide_timer_ = kNoticeFrames;
  move_progress_ = 0;
}

double o_ui_collect_to_continue::y() const { return hidden_y() + drop_at(move_progress_); }

// A wait or a number to call blocks whatever the timer says. A gate or a wanted contact needs time
// left on the timer, and gives way to star rewards and pop-ups.
bool o_ui_collect_to_continue::is_story_blocked(const StoryStatus& story) const {
  if (shown_wait_end(story) || !story.number_to_call.empty()) return true;
  const bool has_notice = hide_timer_ > 0 && (story.is_gate_waiting() || story.is_contact_wanted);
  return has_notice && !exists<StarRewardEffect>() && !is_ui_reward_string_showed() && !is_pop_up_showed();
}

void o_ui_collect_to_continue::on_step() {
  const StoryStatus story = ports().story_status();
  // An empty number is taken over only once the strip is fully up, so the text keeps the old
  // number while it slides away.
  if (!story.number_to_call.empty() || move_progress_ == 0) temp_call_number_ = story.number_to_call;

  const bool is_blocked = is_story_blocked(story);
  if (!menu_has_story_strip()) {
    // Resetting here makes the strip slide down afresh when the player returns to a menu that has
    // it.
    move_progress_ = 0;
  } else if (!is_ui_transition_in_progress()) {
    move_progress_ = moved(move_progress_, is_blocked);
  }
  // Counts only blocked steps, so a pop-up over a gate's notice stops the clock. At 0 the notice
  // stays away until restart.
  if (is_blocked && hide_timer_ > 0) --hide_timer_;
}

// The first reason that applies wins: wait, stars, group, contact, then the kept number.
std::string o_ui_collect_to_continue::text(const StoryStatus& story) const {
  if (const auto end = shown_wait_end(story)) {
    return core::string_upper_case(language_interface_get_string("%chat_time_wait_return_later%") + " (" +
                                   localisation::countdown_mm_ss(end) + ")");
  }
  if (story.stars_needed) return stars_gate_text(*story.stars_needed);
  if (story.is_group_gate_waiting) return group_gate_text();
  if (story.is_contact_wanted) return language_interface_get_string("%menu_add_person%");
  if (!temp_call_number_.empty()) return language_interface_get_string("%menu_call_player%", temp_call_number_);
  return {};
}

void o_ui_collect_to_continue::on_draw() {
  if (move_progress_ > 0 && !core::is_in_mini_game()) draw_strip(y(), kStoryColor, text(ports().story_status()));
}

double o_ui_no_internet::y() const {
  const auto* story_strip = find<o_ui_collect_to_continue>();
  return (story_strip ? story_strip->y() : hidden_y()) + drop_at(move_progress_);
}

void o_ui_no_internet::on_step() {
  // One online step clears the count, so it takes 240 offline steps in a row to bring the strip
  // out.
  show_delay_ = core::is_device_online() ? 0 : std::min(show_delay_ + 1, kOfflineDelayFrames);
  move_progress_ = moved(move_progress_, show_delay_ == kOfflineDelayFrames);
}

void o_ui_no_internet::paint() const {
  if (move_progress_ > 0) draw_strip(y(), kOfflineColor, language_interface_get_string("%menu_no_internet%"));
}

void o_ui_no_internet::on_draw() {
  if (!core::is_in_mini_game()) paint();
}

void ui_info_banner_show() {
  if (auto* strip = find<o_ui_collect_to_continue>()) strip->restart();
}

void ui_draw_no_internet_banner() {
  if (const auto* strip = find<o_ui_no_internet>()) strip->paint();
}

// Gives 50 for one strip out and 100 for both, since the offline strip's y already contains the
// story strip's drop.
double strips_shift() {
  const auto* strip = find<o_ui_no_internet>();
  return strip ? strip->y() - hidden_y() : 0;
}

}  // namespace shell
