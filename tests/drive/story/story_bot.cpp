/*
 * Plays the game turn by turn, going by what is on the screen, until the credits. Each turn of
 * play() deals first with whatever covers the phone, then with the chat or tab in front, and lets
 * a frame pass if neither gave it anything to do. The handlers tap and wait by themselves, so one
 * turn can take many frames. New chat texts, given answers and incoming calls count as progress,
 * which resets both limits that play() checks before it gives up. The frame marks belong to one
 * launch, so relaunched() resets them.
 */
#include "drive/story/story_bot.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "app/intro/intro.h"
#include "core/display.h"
#include "drive/bot/level_bot.h"
#include "economy/level_progress.h"
#include "economy/shop/shop_sheet.h"
#include "localisation/interface_text.h"
#include "messenger/calls/incoming_call.h"
#include "messenger/calls/outgoing_call.h"
#include "messenger/chat/chat_view.h"
#include "puzzle/flow/level_core.h"
#include "runtime/diagnostics.h"
#include "runtime/world.h"
#include "services/ad_consent.h"
#include "shell/credits.h"
#include "shell/header_buttons.h"
#include "shell/menu.h"
#include "shell/pop_up.h"
#include "shell/slide.h"

namespace drive {
using namespace runtime;
namespace {

// A player taps again when the intro seems to wait for it.
constexpr int kIntroTapPeriod = 60;
// A number that nobody answers is hung up on after this long.
constexpr int kLongestUnansweredCall = 1800;
// Errand rounds in a row that move nothing before the player gives up.
constexpr int kMostIdleRounds = 120;
// Catches a story that hangs where no errand round is counted, such as behind a pop-up that does
// not close.
constexpr long kMostFramesWithoutProgress = 600'000;

// The choices that get on with the game, best first. "No" and "Cancel" decline offers to spend.
constexpr std::string_view kChoices[] = {"%pop_up_start%",
                                         "%game_new_booster_pop_up_button%",
                                         "%net_level_reward_pop_up_take_reward%",
                                         "%pop_up_ok%",
                                         "%pop_up_no%",
                                         "%pop_up_cancel%",
                                         "%pop_up_back%"};

// A pop-up in another state than shown is passed over, so null does not mean that none exists.
shell::o_ui_pop_up_window* shown_pop_up() {
  for (auto* pop_up : all<shell::o_ui_pop_up_window>()) {
    if (pop_up->state() == shell::o_ui_pop_up_window::State::shown) return pop_up;
  }
  return nullptr;
}

}  // namespace

StoryBot::StoryBot(support::Session& game, AnswerChoice answers, std::uint32_t seed)
    : game_(&game), answers_(answers), random_(seed) {}

// The limit is tested between turns only, so a turn with long waits can run past it, and callers
// must read the real count from frames(). The credits are tested first: if they appear in the turn
// that reaches the limit, the result is still true.
bool StoryBot::play(long until_frame) {
  until_frame_ = until_frame;
  while (!exists<shell::o_ui_credits>()) {
    if (game_->frames_run() >= until_frame) return false;
    if (rounds_without_progress_ > kMostIdleRounds ||
        game_->frames_run() - last_progress_frame_ > kMostFramesWithoutProgress) {
      fail_stuck();
    }
    if (!handle_overlay() && !handle_screen()) game_->wait();
  }
  return true;
}

// Frames count from zero again in the new launch, so old marks would lie in its future: with
// progress noted at frame 50,000, the stuck check would stay negative until the new launch got
// there. Marks that time something on the screen go back to -1, which means not started. Texts
// seen, numbers, footers and idle rounds carry over.
void StoryBot::relaunched(support::Session& game, long frames_of_last_launch) {
  earlier_frames_ += frames_of_last_launch;
  game_ = &game;
  note_action("starts the game again");
  last_progress_frame_ = last_chat_change_frame_ = offline_since_ = 0;
  answers_since_ = list_since_ = outgoing_call_since_ = -1;
  has_played_level_ = false;
}

// Whatever lies over the phone's screens comes first.
bool StoryBot::handle_overlay() {
  if (exists<app::o_intro_controller>()) {
    // A notice over the intro, such as that of a damaged save, is read and closed first.
    if (shown_pop_up()) {
      answer_pop_up();
      return true;
    }
    if (game_->frames_run() % kIntroTapPeriod == 0) tap({core::view_w() / 2, core::view_h() / 2});
    return false;
  }
  if (exists<puzzle::o_dots_core>()) {
    note_action("plays a level");
    // The level bot gets the limit of the current play() call, which is why play() stores it.
    LevelBot(*game_, {}, true).finish_level(until_frame_);
    return true;
  }
  if (exists<messenger::o_ui_incoming_call>()) {
    take_incoming_call();
    return true;
  }
  if (exists<messenger::o_ui_outcoming_call>()) {
    watch_outgoing_call();
    return true;
  }
  // No outgoing call is on the screen, so the next one is timed from its own start.
  outgoing_call_since_ = -1;
  if (exists<economy::o_menu_shop>()) {
    close_shop();
    return true;
  }
  if (shown_pop_up()) {
    answer_pop_up();
    return true;
  }
  return false;
}

bool StoryBot::handle_screen() {
  // Taps wait until the screen is at rest; false makes play() pass one frame and look again.
  if (shell::is_pop_up_showed() || shell::is_ui_transition_in_progress()) return false;
  const auto* chat = find<messenger::o_chat_message_list>();
  // An open chat goes before the tabs, since the active menu alone does not tell that one is in
  // front.
  if (chat && chat->is_in_front()) {
    read_chat();
    return true;
  }
  switch (shell::active_menu().value_or(shell::Menu::chats)) {
    case shell::Menu::chats: look_at_chat_list(); return true;
    case shell::Menu::game: play_level(); return true;
    case shell::Menu::add_contact: go_back(); return true;
    default: open_tab(shell::Menu::chats); return true;
  }
}

// Callers must have found a shown pop-up, as the pointer is not tested here. The known labels are
// tried in the order of kChoices, then the pop-up's own, so one with unfamiliar buttons still gets
// an answer. If both OK and Cancel are drawn, OK is tapped because it stands earlier. If no label
// is drawn yet, one frame passes and a later turn tries again.
void StoryBot::answer_pop_up() {
  const shell::o_ui_pop_up_window& pop_up = *shown_pop_up();
  const std::vector<DrawnText> texts = game_->texts();
  std::vector<std::string> labels;
  for (const std::string_view key : kChoices) labels.push_back(localisation::language_interface_get_string(key));
  for (const auto& choice : pop_up.content().choices) labels.push_back(choice.text);
  for (const std::string& label : labels) {
    const auto drawn = std::ranges::find(texts, label, &DrawnText::text);
    if (drawn == texts.end()) continue;
    note_action("answers a pop-up: " + label);
    return tap(drawn->box.centre());
  }
  game_->wait();
}

// The shop opens for a level when the lives have run out: the player closes it and lets them grow back.
void StoryBot::close_shop() {
  const std::string close(localisation::language_interface_get_string("%shop_close%"));
  // Either the button is not drawn yet or the slide did not end in time; the next turn starts
  // over, as the shop is still there.
  if (!game_->has_text(close) || !game_->wait_until([] { return !shell::is_ui_transition_in_progress(); })) {
    return game_->wait();
  }
  game_->wait(kSettleFrames);
  note_action("closes the shop");
  tap_text_exactly(close);
  game_->wait_until([] { return !exists<economy::o_menu_shop>(); });
  let_time_pass();
}

void StoryBot::take_incoming_call() {
  // The call may end during this wait, so it is looked up again before the tap. It counts as
  // progress either way.
  game_->wait(kSettleFrames);
  if (exists<messenger::o_ui_incoming_call>()) {
    note_action("takes a call");
    tap(messenger::call_grid_centre(messenger::Column::right, messenger::kHandsetRow));
  }
  note_progress();
}

void StoryBot::watch_outgoing_call() {
  if (outgoing_call_since_ < 0) outgoing_call_since_ = game_->frames_run();
  // A call first seen at frame 100 is hung up on at frame 1901 at the earliest. The count then
  // starts again, so if the call stays on the screen, the next tap comes only after another full
  // wait rather than in each frame.
  if (game_->frames_run() - outgoing_call_since_ > kLongestUnansweredCall) {
    note_action("hangs up");
    tap(messenger::call_grid_centre(messenger::Column::middle, messenger::kHandsetRow));
    outgoing_call_since_ = game_->frames_run();
  }
  game_->wait();
}

void StoryBot::open_tab(shell::Menu tab) {
  note_action(fmt::format("opens the tab {}", localisation::language_interface_get_string(shell::menu_get_label(tab))));
  tap(shell::menu_tab_icon_centre(tab));
  settle();
}

// Until no slide or pop-up is moving.
void StoryBot::settle() {
  game_->wait_until([] { return !shell::is_ui_transition_in_progress(); });
  game_->wait(kSettleFrames);
}

void StoryBot::go_back() {
  tap({shell::kHeaderLeftInset + shell::kHeaderHeight / 4, core::screen_shift_top() + shell::kHeaderHeight / 2});
  settle();
}

void StoryBot::tap(Vec2 point) { game_->tap(point); }

// The whole drawn text must match, and the first match is tapped. A missing text throws instead of
// waiting, so callers must first bring up the screen that shows it.
void StoryBot::tap_text_exactly(const std::string& text) {
  const std::vector<DrawnText> texts = game_->texts();
  const auto drawn = std::ranges::find(texts, text, &DrawnText::text);
  if (drawn == texts.end()) throw Error(fmt::format("\"{}\" is not on the screen", text));
  tap(drawn->box.centre());
}

void StoryBot::note_progress() {
  last_progress_frame_ = game_->frames_run();
  rounds_without_progress_ = 0;
  // After progress, the next errand without a clear cue lets time pass before it turns to a level.
  is_time_next_ = true;
}

void StoryBot::note_action(std::string action) {
  constexpr std::size_t kMostRemembered = 12;
  recent_actions_.push_back(fmt::format("{}: {}", game_->frames_run(), action));
  if (recent_actions_.size() > kMostRemembered) recent_actions_.pop_front();
}

void StoryBot::fail_stuck() const {
  const auto menu = shell::active_menu();
  std::string screen = menu ? std::string(localisation::language_interface_get_string(shell::menu_get_label(*menu)))
                            : std::string("no menu");
  if (const auto* chat = find<messenger::o_chat_message_list>()) screen += ", chat " + chat->current_tab_name();
  const economy::LevelProgress& progress = economy::level_progress();
  // Before the running game has read the level progress, during the intro, there is no group yet.
  if (progress.newest_group() >= 0) {
    // Groups count from 0 but are reported from 1, so group 0 reads as network 1.
    screen += fmt::format(", network {} with the stars {}", progress.newest_group() + 1,
                          fmt::join(progress.map_of_progress.at(progress.newest_group()), " "));
  }
  for (const auto& [tab, footer] : footers_) {
    if (footer.cue != Cue::none) screen += fmt::format(", chat {} says \"{}\"", tab, footer.text);
  }
  std::string texts;
  for (const DrawnText& drawn : game_->texts()) texts += "\n  " + drawn.text;
  std::string actions;
  for (const std::string& action : recent_actions_) actions += "\n  " + action;
  throw Error(fmt::format("the story is stuck after {} frames, on the screen {}; its texts:{}\nthe last actions:{}",
                          frames(), screen, texts, actions));
}

}  // namespace drive
