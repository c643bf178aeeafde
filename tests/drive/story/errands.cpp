// What the player does when no chat has anything new: numbers to add or call, time to let pass, levels to play.
#include <fmt/core.h>

#include <algorithm>

#include "core/display.h"
#include "drive/story/story_bot.h"
#include "economy/level_progress.h"
#include "economy/map/level_map.h"
#include "economy/map/page.h"
#include "localisation/interface_text.h"
#include "messenger/calls/keypad.h"
#include "messenger/contacts/add_contact.h"
#include "runtime/diagnostics.h"
#include "runtime/world.h"
#include "shell/menu.h"

namespace drive {
using namespace runtime;
using localisation::language_interface_get_string;
namespace {

// A number that is nobody's ID may be a phone's; it is called again in later rounds, in case the story was not
// ready for the call yet.
constexpr int kMostCalls = 3;
// Long enough for any wait of the story, so that a few of them end every wait.
constexpr double kTimePassing = 20 * 60;
// The corrected clock is asked again after a jump; then the story's alarms test their timers.
constexpr int kFramesAfterTimePassing = 600;
constexpr int kSearchPatienceFrames = 1200;

std::string text(std::string_view key) { return std::string(language_interface_get_string(key)); }

}  // namespace

bool StoryBot::try_numbers() {
  for (const std::string& number : numbers_) {
    if (contacts_found_.contains(number) || calls_made_[number] >= kMostCalls) continue;
    if (!tried_as_contact_.contains(number)) {
      tried_as_contact_.insert(number);
      if (add_contact(number)) return true;
    }
    ++calls_made_[number];
    dial(number);
    return true;
  }
  return false;
}

// True when the number was someone's ID, and their chat is opening.
bool StoryBot::add_contact(const std::string& number) {
  note_action("adds the contact " + number);
  tap_text_exactly(text("%chat_list_add_new_contact%"));
  settle();
  const auto* screen = find<messenger::o_menu_add_contact>();
  if (!screen) throw Error("the Add button opened no add-contact screen");
  const std::string_view keys = messenger::ContactKeypad::kKeys;
  for (const char digit : number + messenger::ContactKeypad::kSearch) {
    tap(screen->keypad().key_centre(keys.find(digit)));
  }
  const std::string found = text("%add_contact_start_dialog%");
  const std::string added = text("%add_contact_already_added%");
  const std::string missing = text("%add_contact_find_failed%");
  game_->wait_until([&] { return game_->has_text(found) || game_->has_text(added) || game_->has_text(missing); },
                    kSearchPatienceFrames);
  if (game_->has_text(found)) {
    game_->wait(kSettleFrames);
    tap_text_exactly(found);
    settle();
    contacts_found_.insert(number);
    return true;
  }
  if (game_->has_text(added)) contacts_found_.insert(number);
  go_back();
  return false;
}

void StoryBot::dial(const std::string& number) {
  note_action("dials " + number);
  open_tab(shell::Menu::calls);
  for (const char digit : number) {
    const auto key = std::ranges::find(messenger::kDialKeys, digit, &messenger::DialKey::label);
    tap(messenger::dial_key_centre(static_cast<std::size_t>(key - messenger::kDialKeys.begin())));
  }
  tap(messenger::call_grid_centre(messenger::Column::middle, messenger::kHandsetRow));
  game_->wait(kSettleFrames);
}

void StoryBot::let_time_pass() {
  note_action("lets time pass");
  game_->skip(kTimePassing);
  game_->wait(kFramesAfterTimePassing);
}

// On the game tab: hack the new network, else play a level that still has a star to give, then back to the chats.
void StoryBot::play_level() {
  if (has_played_level_ || !(hack_network() || open_playable_level())) {
    has_played_level_ = false;
    return open_tab(shell::Menu::chats);
  }
}

bool StoryBot::hack_network() {
  const auto* map = find<economy::o_menu_game>();
  if (!map || map->is_hacking()) return map != nullptr;
  if (map->is_newest_group_hacked()) return false;
  tap_text_exactly(text("%net_hack_button%"));
  game_->wait_until([map] { return !map->is_hacking(); });
  return true;
}

// Of the newest network's levels that are open and lack a star, the one played least.
bool StoryBot::open_playable_level() {
  const auto* map = find<economy::o_menu_game>();
  if (!map) return false;
  const economy::LevelProgress& progress = economy::level_progress();
  std::optional<economy::level_slot> chosen;
  for (int index = 0; index < economy::kLevelsPerGroup; ++index) {
    const economy::level_slot level{progress.newest_group(), index};
    if (progress.stars(level) >= economy::kStarsPerLevel || economy::game_level_missing_stars(level) > 0) continue;
    if (!chosen || plays_[level.number()] < plays_[chosen->number()]) chosen = level;
  }
  if (!chosen) return false;
  note_action(fmt::format("opens the level {}", chosen->number()));
  ++plays_[chosen->number()];
  tap(economy::cell_centre(map->newest_group_x(), chosen->index));
  has_played_level_ = true;
  game_->wait(kSettleFrames);
  return true;
}

}  // namespace drive
