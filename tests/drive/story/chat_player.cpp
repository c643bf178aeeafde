// The part of the player that reads and answers the chats.
#include <fmt/core.h>

#include <algorithm>

#include "core/display.h"
#include "drive/story/phone_numbers.h"
#include "drive/story/story_bot.h"
#include "localisation/interface_text.h"
#include "messenger/answers/answer_area.h"
#include "messenger/chat/chat_view.h"
#include "messenger/list/chat_list.h"
#include "runtime/world.h"
#include "shell/header_buttons.h"
#include "shell/menu.h"

namespace drive {
using namespace runtime;
namespace {

// The answers have slid in and come to rest.
constexpr int kAnswerSettleFrames = 45;
// The header has said "offline" this long: the chat has nothing more for now.
constexpr int kOfflineFrames = 120;
// Nothing new has shown for this long, whatever the header says.
constexpr int kChatPatienceFrames = 1200;
// The chat list is left alone this long before the player looks elsewhere.
constexpr int kListPatienceFrames = 600;

// The words before the first placeholder.
std::string opening_of(std::string_view key) {
  const std::string text(localisation::language_interface_get_string(key));
  return text.substr(0, text.find('{'));
}

StoryBot::Footer footer_in(const std::vector<DrawnText>& texts) {
  const std::string stars = opening_of("%chat_list_speed_up_stars_goal%");
  const std::string data = opening_of("%chat_list_speed_up_data_goal%");
  const std::string later = opening_of("%chat_time_wait_return_later%");
  for (const DrawnText& drawn : texts) {
    if (drawn.text.starts_with(stars) || drawn.text.starts_with(data)) return {StoryBot::Cue::stars, drawn.text};
    if (drawn.text.starts_with(later)) return {StoryBot::Cue::time, drawn.text};
  }
  return {};
}

bool is_on_screen(const Rect& box) {
  return box.y >= shell::menu_top_height() && box.bottom() <= core::view_h() - shell::menu_bottom_height();
}

}  // namespace

void StoryBot::read_chat() {
  const std::vector<DrawnText> texts = game_->texts();
  open_chat_footer_ = footer_in(texts);
  for (const DrawnText& drawn : texts) {
    if (!seen_chat_texts_.insert(drawn.text).second) continue;
    last_chat_change_frame_ = game_->frames_run();
    has_visit_shown_news_ = true;
    // The story has moved: what the footers said before is stale.
    footers_.clear();
    note_progress();
    for (std::string& number : phone_numbers_in(drawn.text)) {
      if (std::ranges::find(numbers_, number) == numbers_.end()) numbers_.push_back(std::move(number));
    }
  }
  if (answer_chat()) return;
  const auto& chat = *find<messenger::o_chat_message_list>();
  // A footer that asks for stars or time says that the chat has nothing more for now, whatever its header says.
  if (chat.is_shown_online() && open_chat_footer_.cue == Cue::none) offline_since_ = game_->frames_run();
  const long now = game_->frames_run();
  if (now - offline_since_ > kOfflineFrames || now - last_chat_change_frame_ > kChatPatienceFrames) {
    leave_chat();
  } else {
    game_->wait();
  }
}

// The answer in front came first; a locked one is passed over.
bool StoryBot::answer_chat() {
  auto* area = find<messenger::o_chat_answers>();
  if (!area || !area->is_offering()) {
    answers_since_ = -1;
    return false;
  }
  if (answers_since_ < 0) answers_since_ = game_->frames_run();
  if (game_->frames_run() - answers_since_ < kAnswerSettleFrames) return false;

  const auto& offered = area->carousel().answers();
  std::size_t wanted = answers_ == AnswerChoice::last ? offered.size() - 1 : 0;
  if (answers_ == AnswerChoice::random)
    wanted = std::uniform_int_distribution<std::size_t>(0, offered.size() - 1)(random_);
  if (offered[wanted].is_locked()) wanted = 1 - wanted;

  const std::size_t front = area->carousel().selected_answer();
  note_action(fmt::format("answers {} of {}", wanted + 1, offered.size()));
  if (wanted != front) {
    const Rect peeping = offered[wanted].box();
    tap({peeping.right() / 2, peeping.centre().y});
  } else {
    tap(offered[front].box().centre());
  }
  answers_since_ = game_->frames_run();
  note_progress();
  return true;
}

void StoryBot::leave_chat() {
  const std::string& tab = find<messenger::o_chat_message_list>()->current_tab_name();
  note_action("leaves the chat " + tab);
  if (!has_visit_shown_news_) quiet_chats_.insert(tab);
  footers_[tab] = open_chat_footer_;
  go_back();
  list_since_ = game_->frames_run();
}

// A chat with news shows a dot, a badge or a request for a reply; it is opened at once.
void StoryBot::look_at_chat_list() {
  const auto* list = find<messenger::o_menu_chat_list>();
  if (!list) return game_->wait();
  const auto& rows = list->list_of_chats();
  const std::string waiting_for_reply(
      localisation::language_interface_get_string("%chat_new_message_notification_active%"));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i].is_online && !rows[i].is_one_new_message && rows[i].text != waiting_for_reply) continue;
    if (!is_on_screen(list->row_box(i)) || quiet_chats_.contains(rows[i].record.tab)) continue;
    note_action("opens the chat " + rows[i].record.tab);
    tap(list->row_box(i).centre());
    settle();
    const long now = game_->frames_run();
    offline_since_ = now;
    has_visit_shown_news_ = false;
    last_chat_change_frame_ = now;
    return;
  }
  if (list_since_ < 0) list_since_ = game_->frames_run();
  if (game_->frames_run() - list_since_ < kListPatienceFrames) return game_->wait();
  run_errand();
  list_since_ = -1;
}

void StoryBot::run_errand() {
  ++rounds_without_progress_;
  quiet_chats_.clear();
  if (try_numbers()) return;
  // The stars that count for a gate are those since the last new network: without a cue, time goes first.
  const bool is_time =
      is_cued(Cue::time) == is_cued(Cue::stars) ? std::exchange(is_time_next_, !is_time_next_) : is_cued(Cue::time);
  if (is_time) {
    let_time_pass();
  } else {
    open_tab(shell::Menu::game);
  }
}

bool StoryBot::is_cued(Cue cue) const {
  return std::ranges::any_of(footers_, [cue](const auto& entry) { return entry.second.cue == cue; });
}

}  // namespace drive
