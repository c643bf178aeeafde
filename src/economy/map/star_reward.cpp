/*
 * Carries a win from its pop-up to its consequences. game_offer_star() fixes the coins and waits
 * for the choice, then game_reward_star() records the star. The steps after that rely on totals
 * that already include it: the celebrations of the goal and of a full group, the newly opened
 * levels and the request for a review.
 */
#include "economy/map/star_reward.h"

#include <utility>

#include "core/level_goal.h"
#include "core/sounds.h"
#include "economy/map/group_texts.h"
#include "economy/map/level_map.h"
#include "economy/map/star_effect.h"
#include "economy/rewards.h"
#include "economy/special_offers.h"
#include "localisation/language.h"
#include "puzzle/flow/level_start.h"
#include "runtime/world.h"
#include "services/analytics.h"
#include "shell/booster_badge.h"
#include "shell/painters.h"
#include "shell/pop_up.h"
#include "shell/review.h"

namespace economy {
using namespace runtime;
using localisation::language_interface_get_string;
using localisation::PluralType;
using shell::PopUpImage;

namespace {

constexpr double kGoalDelay = 1;
constexpr double kGroupCompleteDelay = 3;
constexpr int kFirstGroupCoins = 10;
constexpr int kLaterGroupCoins = 5;
constexpr core::BoosterType kGroupBooster = core::BoosterType::shot;

// "Two Coins". Russian and German would have to decline the number, so they keep its digit.
std::string amount_in_words(PluralType type, int count) {
  constexpr auto kStyle = localisation::WordStyle::capitalised;
  const std::string_view language = localisation::language_get_language_code();
  const std::string number = language == "ru" || language == "de"
                                 ? std::to_string(count)
                                 : localisation::language_interface_get_number_word(count, kStyle);
  return number + " " + localisation::language_interface_get_plural_word(type, count, kStyle);
}

// The back key is ignored and the one choice carries the action, so that key cannot close the
// prize away untaken. The size and weight of the text are overwritten here, while other settings
// of the caller, such as is_tight, are kept.
shell::PopUp reward_pop_up(std::string_view caption, shell::PopUpText text, shell::PopUpElements prizes, Action take) {
  text.size = shell::TextSize::small;
  text.weight = shell::Weight::bold;
  return {.header = language_interface_get_string(caption),
          .header_size = shell::TextSize::large,
          .body = shell::PopUpRows{shell::pop_up_row(std::move(text)), std::move(prizes)},
          .choices = {{language_interface_get_string("%net_level_reward_pop_up_take_reward%"), shell::Weight::bold,
                       std::move(take)}},
          .ignores_back_key = true};
}

// The sound plays at once; only the pop-up is given the delay.
void celebrate(shell::PopUp pop_up, double delay) {
  core::sound_arr_play(core::Sfx::game_win);
  pop_up.has_starburst = true;
  pop_up.delay = delay;
  shell::ui_show_pop_up(std::move(pop_up));
}

void celebrate_goal() {
  celebrate({.header = language_interface_get_string("%net_level_collect_all_data_pop_up_caption%"),
             .body = level_group_goal(level_progress().newest_group()),
             .choices = shell::ok_choice()},
            kGoalDelay);
}

void game_reward_list_complete(int coins, bool has_booster) {
  game_reward_n_coins(coins);
  if (has_booster) game_reward_n_boosters(kGroupBooster, 1);
}

void celebrate_complete_group(int group) {
  // The first group pays 10 coins alone; a later one pays 5 coins and one booster.
  const bool has_booster = group > 0;
  const int coins = has_booster ? kLaterGroupCoins : kFirstGroupCoins;
  shell::PopUpElements prizes{PopUpImage{
      .sprite = shell::kCoinIcon, .label = language_interface_get_string("%net_level_reward_list_done_coins%", coins)}};
  if (has_booster) {
    // The booster's enum value picks the frame, so the frames of the sprite must follow the order
    // of the enum.
    prizes.emplace_back(PopUpImage{.sprite = shell::kBoosterIcons,
                                   .frame = static_cast<int>(kGroupBooster),
                                   .label = language_interface_get_string("%booster_shot_shop_caption%")});
  }
  // The action copies the amounts, because it runs on the player's choice, after this function has
  // returned.
  celebrate(reward_pop_up("%net_collect_all_stars_completed_caption%",
                          {language_interface_get_string("%net_collect_all_stars_completed%")}, std::move(prizes),
                          [=] { game_reward_list_complete(coins, has_booster); }),
            kGroupCompleteDelay);
}

void open_next_level(int group) {
  for (int index = 0; index < kLevelsPerGroup; ++index) {
    const level_slot level{group, index};
    // A star raises the group's total by one, so equality picks the levels that this star has just
    // opened: at a total of 3 those needing 3, while those needing 2 were handled a star earlier.
    // The loop goes on after a match, so levels that need the same total are all opened.
    if (level.stars_needed() != game_level_number_of_stars(group)) continue;
    game_set_new_label(level, true);
    game_special_offer_unlock(level.number());
    services::analytics_next_level(level.number());
  }
}

}  // namespace

void game_offer_star(level_slot level) {
  // Worked out from the stars held before this win is recorded, and captured by value, so the
  // amount shown is the amount paid.
  const int coins = puzzle::level_coin_reward(puzzle::level_variant(level_progress().stars(level)));
  shell::ui_show_pop_up(
      reward_pop_up("%net_level_reward_pop_up_caption%",
                    {.text = language_interface_get_string("%net_level_reward_pop_up_body%"), .is_tight = true},
                    {PopUpImage{.sprite = shell::kStarIcon, .label = amount_in_words(PluralType::star, 1)},
                     PopUpImage{.sprite = shell::kCoinIcon, .label = amount_in_words(PluralType::coin, coins)}},
                    [=] { game_reward_star(level, coins); }));
}

void game_reward_star(level_slot level, int coins) {
  // If no progress is recorded nothing else follows, not even the coins.
  if (!game_level_progress(level)) return;
  if (game_newest_group_stars() == core::kStarsToCompleteGroup) celebrate_goal();
  if (game_level_number_of_stars(level.group) == kStarsPerGroup) celebrate_complete_group(level.group);
  if (auto* map = find<o_menu_game>()) {
    // The effect now owes the coins and pays them when destroyed; paying here as well would pay
    // twice.
    create<o_ui_reward_stars>(o_ui_reward_stars::kDepth, *map, level, coins);
  } else {
    game_reward_n_coins(coins);
  }
  // Has to come after the star is recorded, since it compares with the new total.
  open_next_level(level.group);
  // Asks only on the first star of a level.
  if (level_progress().stars(level) == 1) shell::ui_ask_review(level.number());
}

}  // namespace economy
