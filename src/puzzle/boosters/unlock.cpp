/*
 * Hands out new boosters at fixed points of the game. The controller compares the level and the
 * turns made with a short schedule; a match unlocks the booster, adds the gift to the wallet and
 * opens a pop-up whose button makes the badge appear.
 */
#include "puzzle/boosters/unlock.h"

#include "localisation/interface_text.h"
#include "puzzle/boosters/booster_bar.h"
#include "shell/booster_badge.h"
#include "shell/pop_up.h"

namespace puzzle {
using core::BoosterType;
using localisation::language_interface_get_string;
namespace {

constexpr int kGiftCount = 3;
constexpr double kPopUpDelay = 0.3;

struct Unlock {
  BoosterType booster;
  LevelId level;
  int turns_made;
  std::string_view description;
};

// The turn count has to match exactly: shuffle is due in level {9, 1} after 2 turns, and a check
// made only at 3 would miss it.
constexpr Unlock kUnlocks[] = {
    {BoosterType::shuffle, {9, 1}, 2, "%game_new_booster_pop_up_body_shuffle%"},
    {BoosterType::shot, {11, 1}, 0, "%game_new_booster_pop_up_body_shot%"},
    {BoosterType::color_hit, {12, 1}, 5, "%game_new_booster_pop_up_body_color_hit%"},
};

void player_booster_unlock(const Unlock& unlock, o_booster_bar& bar) {
  using namespace shell;
  const BoosterType booster = unlock.booster;
  // Hidden before the unlock, so the bar can give the badge its place without showing it behind
  // the pop-up.
  bar.hide_badge(booster);
  core::player_booster_set_unlocked(booster, true);
  core::player_booster_change(booster, kGiftCount);

  // Run by the pop-up's button; until then the badge keeps scale 0 and takes no presses.
  const runtime::Action show_badge{bar, [booster](o_booster_bar& owner) { owner.spring_in(booster); }};
  ui_show_pop_up(
      {.header = language_interface_get_string("%game_new_booster_pop_up_caption%"),
       .header_size = TextSize::large,
       .body = PopUpRows{pop_up_row(PopUpText{language_interface_get_string(unlock.description)}),
                         pop_up_row(booster_painter(booster, kGiftCount))},
       .choices = {{language_interface_get_string("%game_new_booster_pop_up_button%"), Weight::bold, show_badge}},
       .is_narrow = true,
       .delay = kPopUpDelay,
       .ignores_back_key = true});
}

}  // namespace

void dots_booster_unlock_controller(LevelId level, int turns_made, o_booster_bar& bar) {
  for (const Unlock& unlock : kUnlocks) {
    const bool is_due = unlock.level == level && unlock.turns_made == turns_made;
    // A replay of the level reaches the same turn again, and this test keeps it from giving the
    // gift twice.
    if (is_due && !core::wallet().is_unlocked(unlock.booster)) player_booster_unlock(unlock, bar);
  }
}

}  // namespace puzzle
