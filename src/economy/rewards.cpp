/*
 * Pays coins, lives, boosters and hours of endless lives into the core wallet, and tells the
 * player about the gain with a shell banner. The functions keep no state of their own: they turn
 * an interface key and a count into the banner's text, then pass the count on to core.
 */
#include "economy/rewards.h"

#include <algorithm>
#include <array>

#include "core/trusted_time.h"
#include "localisation/interface_text.h"
#include "shell/banners.h"

namespace economy {
using localisation::language_interface_get_string;
using localisation::PluralType;
using shell::RewardKind;

namespace {

struct BoosterBanner {
  std::string_view text;
  RewardKind kind;
};

// In the order of core::BoosterType.
constexpr std::array<BoosterBanner, core::kBoosterTypes.size()> kBoosterBanners{{
    {"%booster_shuffle_shop_reward_string%", RewardKind::booster_shuffle},
    {"%booster_shot_shop_reward_string%", RewardKind::booster_shot},
    {"%booster_color_hit_shop_reward_string%", RewardKind::booster_color_hit},
}};

// The count serves twice, as an argument of the text and to choose the plural word, so 1 and 5 can
// read differently.
std::string counted(std::string_view text, PluralType type, int count) {
  return language_interface_get_string(
      text, count, localisation::language_interface_get_plural_word(type, count, localisation::WordStyle::capitalised));
}

}  // namespace

void game_reward_n_coins(int coins) {
  shell::ui_show_reward_string(counted("%coins_shop_reward_string%", PluralType::coin, coins), RewardKind::coins);
  core::player_coins_change(coins);
}

void game_reward_n_lives(int lives) {
  shell::ui_show_reward_string(counted("%lives_shop_product_reward_string%", PluralType::life, lives),
                               RewardKind::lives);
  core::player_lives_change(lives);
}

void game_reward_n_boosters(core::BoosterType booster, int count) {
  // The enum value is the index. A type added to core without a row in the table would still
  // compile, and get an empty banner text.
  const BoosterBanner& banner = kBoosterBanners[static_cast<std::size_t>(booster)];
  shell::ui_show_reward_string(language_interface_get_string(banner.text, count), banner.kind);
  core::player_booster_change(booster, count);
}

void game_reward_endless_lives(int hours) {
  // Lives may stand above the maximum. With two too many the difference is -2, and the clamp to 0
  // keeps them from being taken away.
  core::player_lives_change(std::max(core::kMaxLives - core::wallet().player_lives, 0));
  // A second short, like every count-down of the game.
  core::player_is_endless_lives_change(true, core::time_convert_hours_to_seconds(hours) - 1);
  shell::ui_show_reward_string(language_interface_get_string("%lives_shop_product_unlimited_reward_string%", hours),
                               RewardKind::lives);
}

}  // namespace economy
