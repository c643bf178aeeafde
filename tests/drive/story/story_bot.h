#pragma once

#include <deque>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "drive/story/story.h"
#include "runtime/geometry.h"
#include "shell/menu.h"

namespace drive {

// A player who reads the chats and does what they ask: answers, opens the chats that come alive, adds and calls
// the numbers that people send, takes incoming calls, hacks networks and plays their levels, and lets time pass
// while nothing else is left to do.
class StoryBot {
 public:
  // What the footer of a chat says that the story waits for.
  enum class Cue { none, stars, time };
  struct Footer {
    Cue cue = Cue::none;
    std::string text;
  };

  // For a screen that slides or fades in before it takes a finger.
  static constexpr int kSettleFrames = 40;

  StoryBot(support::Session& game, AnswerChoice answers, std::uint32_t seed);

  // Until the credits roll, true then, or until the game has run that many frames since its launch.
  // Throws a runtime::Error that says where the player was when nothing moved any more.
  bool play(long until_frame);
  // The game was killed and started again. The player remembers what the chats said.
  void relaunched(support::Session& game, long frames_of_last_launch);
  // Over all launches.
  long frames() const { return earlier_frames_ + game_->frames_run(); }

 private:
  bool handle_overlay();
  bool handle_screen();
  void answer_pop_up();
  void close_shop();
  void take_incoming_call();
  void watch_outgoing_call();

  // The open chat.
  void read_chat();
  bool answer_chat();
  void leave_chat();
  // The chat list.
  void look_at_chat_list();
  void run_errand();
  bool is_cued(Cue cue) const;

  // False when there was no number left to try.
  bool try_numbers();
  bool add_contact(const std::string& number);
  void dial(const std::string& number);
  void let_time_pass();
  void play_level();
  bool hack_network();
  bool open_playable_level();

  // Taps the tab bar's button, and waits until the screen has changed.
  void open_tab(shell::Menu tab);
  // The arrow at the left of the top bar.
  void go_back();
  void settle();
  void tap(runtime::Vec2 point);
  void tap_text_exactly(const std::string& text);
  void note_progress();
  // Kept for the report of a stuck story.
  void note_action(std::string action);
  [[noreturn]] void fail_stuck() const;

  support::Session* game_;
  long earlier_frames_ = 0;
  // Of this launch: where the current call of play() ends.
  long until_frame_ = 0;
  AnswerChoice answers_;
  std::mt19937 random_;

  std::set<std::string> seen_chat_texts_;
  // Chats that showed nothing new when last opened, though the list marks them; they wait for the next errand.
  std::set<std::string> quiet_chats_;
  bool has_visit_shown_news_ = false;
  std::vector<std::string> numbers_;
  std::set<std::string> contacts_found_;
  std::set<std::string> tried_as_contact_;
  std::map<std::string, int> calls_made_;
  // By level number: a level that keeps being lost gives way to the others.
  std::map<int, int> plays_;
  long last_chat_change_frame_ = 0;
  long offline_since_ = 0;
  long answers_since_ = -1;
  long list_since_ = -1;
  long last_progress_frame_ = 0;
  int rounds_without_progress_ = 0;
  // What a chat's footer asked for when the player last left it, by tab.
  std::map<std::string, Footer> footers_;
  Footer open_chat_footer_;
  // Without a cue, errands take turns: time passing, then a level.
  bool is_time_next_ = true;
  long outgoing_call_since_ = -1;
  bool has_played_level_ = false;
  std::deque<std::string> recent_actions_;
};

}  // namespace drive
