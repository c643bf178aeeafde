#pragma once

#include <span>
#include <string_view>

#include "runtime/audio.h"

namespace core {

// The entries of the sound table, in its order.
enum class Sfx {
  block_hit,
  block_destroy,
  square_dot,
  grav_block_hit,
  grav_block_destroy,
  bomb_explosion,  // 5
  goal_done,
  charge_bomb_explosion,
  chain_destroy,
  stone_destroy,
  game_win,  // 10
  reward_star,
  lock_open,
  virus_appear,
  pacman_death,
  pacman_move,  // 15
  gate_action,
  powder_armor,
  finger_scanner,
  bug_explosion,
  bug_stone,  // 20
  link_sync,
  booster_shuffle,
  booster_shot,
  booster_color_hit,
  ui_hack,  // 25
  ui_reward_notify,
  ui_shop_appear,
  goal_dot,
  chat_send,
};
inline constexpr int kSfxCount = static_cast<int>(Sfx::chat_send) + 1;
inline constexpr int kEffectPriority = 10;

// Plays the entry's chosen variant unless that is already playing. The delay is in seconds; a delayed sound is
// never forced.
void sound_arr_play(Sfx entry, double delay = 0, bool is_force = false);
// The entry's chosen variant.
runtime::Sound sound_arr_get_index(Sfx entry);
// Counts the delayed sounds down. The story and a puzzle level both run it every step; it counts once a frame.
void sound_delay_controller();

void sound_message_receiving();
void sound_message_typing();
void sound_select_dot();

// Only the value 1 switches sound on.
void settings_apply_sound(int value);

// For the developer panel.
std::string_view sound_arr_label(Sfx entry);
std::span<const runtime::Sound> sound_arr_variants(Sfx entry);
void sound_arr_choose_next_variant(Sfx entry);

}  // namespace core
