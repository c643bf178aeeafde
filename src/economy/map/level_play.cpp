/*
 * Turns a tap into a pop-up, the lives shop or a slide into the puzzle, and settles the result
 * afterwards. The two halves meet in LevelPlay: start_level() stores the level there once the
 * puzzle has started, and level_take_result() takes it out again.
 */
#include "economy/map/level_play.h"

#include <utility>

#include "core/online.h"
#include "core/vibration.h"
#include "economy/map/star_reward.h"
#include "economy/shop/shop_sheet.h"
#include "localisation/interface_text.h"
#include "puzzle/flow/level_start.h"
#include "runtime/world.h"
#include "services/notifications.h"
#include "shell/painters.h"
#include "shell/pop_up.h"
#include "shell/slide.h"

namespace economy {
using namespace runtime;
using localisation::language_interface_get_string;

namespace {

struct LevelPlay {
  std::optional<level_slot> played_level;
};

void tell(std::string_view caption, shell::PopUpBody body) {
  shell::ui_show_pop_up(
      {.header = language_interface_get_string(caption), .body = std::move(body), .choices = shell::ok_choice()});
}

void tell_offline() {
  const shell::PopUpText advice{language_interface_get_string("%menu_no_internet_pop_up_body%")};
  tell("%menu_no_internet_pop_up_header%",
       shell::PopUpRows{shell::PopUpSpace{}, shell::pop_up_row(advice), shell::PopUpSpace{}});
}

void tell_locked(int missing_stars) {
  const std::string stars = localisation::language_interface_get_plural_word(
      localisation::PluralType::star, missing_stars, localisation::WordStyle::lower_case, /*is_accusative=*/true);
  tell("%net_level_locked_pop_up_caption%",
       language_interface_get_string("%net_level_locked_pop_up_body%", missing_stars, stars));
}

void tell_complete(level_slot level) {
  if (level.group == level_progress().newest_group()) {
    tell("%net_level_compete_pop_up_caption%", language_interface_get_string("%net_level_compete_pop_up_body%"));
  } else {
    tell("%net_level_reward_pop_up_caption%", language_interface_get_string("%net_level_all_stars_collected%"));
  }
}

// Only tells of the loss; the number of lives is not changed here.
void tell_life_lost() {
  const shell::PopUpText text{language_interface_get_string("%net_level_loose_pop_up_body%"), shell::TextSize::small,
                              shell::Weight::bold};
  const shell::PopUpImage life{.sprite = shell::kLifeIcon, .color = kBlack, .label = "-1"};
  shell::ui_show_pop_up({.header = language_interface_get_string("%net_level_loose_pop_up_caption%"),
                         .header_size = shell::TextSize::large,
                         .body = shell::PopUpRows{shell::pop_up_row(text), shell::pop_up_row(life)},
                         .choices = {{language_interface_get_string("%pop_up_ok%")}}});
}

// If the puzzle does not start, no level is stored and the new label stays. Storing it matters
// because level_take_result() ignores a result that has no level.
void start_level(level_slot level) {
  if (!puzzle::dots_level_start(level.number(), level_progress().stars(level))) return;
  state<LevelPlay>().played_level = level;
  game_set_new_label(level, false);
}

}  // namespace

// The order of the checks decides what the player is told: offline first, then a level with all
// its stars, then missing stars, and the lives shop last. So a player without lives who taps a
// locked level hears about the stars and is not sent to the shop.
void level_tap(Object& map, level_slot level) {
  core::vibration_tap();
  if (!core::is_device_online_strict()) return tell_offline();
  if (level_progress().stars(level) == kStarsPerLevel) return tell_complete(level);
  if (const int missing_stars = game_level_missing_stars(level); missing_stars > 0) return tell_locked(missing_stars);
  if (core::wallet().player_lives < 1) return shop_create(ShopType::lives);
  // The level is captured by value because the callback may run after this call has returned.
  shell::ui_universal_transition(map, shell::SlideDirection::forward, [level] { start_level(level); });
}

std::optional<level_slot> played_level() { return state<LevelPlay>().played_level; }

void level_take_result(puzzle::level_result result) {
  // Taking the level out at once means a second result for the same play finds nothing and
  // returns, so no life or reward is given twice.
  const auto level = std::exchange(state<LevelPlay>().played_level, std::nullopt);
  if (!level) return;
  const bool is_life_at_stake = !core::wallet().player_is_endless_lives;
  if (result == puzzle::level_result::lost) {
    if (is_life_at_stake) tell_life_lost();
    services::notification_queue_refresh();
    return;
  }
  // Reached by a result other than lost, won or not; only a win goes on to the offer.
  if (is_life_at_stake) core::player_lives_change(+1);
  if (result == puzzle::level_result::won) game_offer_star(*level);
}

}  // namespace economy
