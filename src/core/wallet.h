#pragma once

#include <array>
#include <cstddef>

// What the player owns. Every change is written to the "player" file at once.
namespace core {

enum class BoosterType { shuffle, shot, color_hit };
inline constexpr std::array kBoosterTypes{BoosterType::shuffle, BoosterType::shot, BoosterType::color_hit};

// Lives come back by themselves up to this many; bought and rewarded ones go beyond it.
inline constexpr int kMaxLives = 5;
inline constexpr int kStartingCoins = 30;
inline constexpr int kMaxBoosters = 999;

struct Wallet {
  int player_coins = kStartingCoins;
  // Coins just bought that the header's counter holds back for now. Never saved.
  int player_coins_deffered = 0;
  int player_lives = kMaxLives;
  bool player_is_endless_lives = false;
  // The seconds with which the endless-lives timer starts.
  int player_endless_lives_duration = 0;
  std::array<int, kBoosterTypes.size()> player_boosters{};
  std::array<bool, kBoosterTypes.size()> player_is_booster_unlocked{};

  int boosters(BoosterType type) const { return player_boosters[static_cast<std::size_t>(type)]; }
  bool is_unlocked(BoosterType type) const { return player_is_booster_unlocked[static_cast<std::size_t>(type)]; }
};

const Wallet& wallet();

// Loads the wallet from its file.
void player_init();

// Callers check prices themselves: spending never refuses, it stops at 0.
void player_coins_change(int delta);
void player_coins_deffered_set(int coins);
void player_lives_change(int delta);
// Seconds granted while endless lives already run are added to what is left of them.
void player_is_endless_lives_change(bool is_endless, int seconds = 0);
void player_booster_change(BoosterType type, int delta);
// Only the flag: announcing a new booster is the level's business.
void player_booster_set_unlocked(BoosterType type, bool is_unlocked);

}  // namespace core
