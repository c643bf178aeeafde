/*
 * Plays sound effects from a table that is indexed by Sfx. A request takes the entry's chosen
 * variant and either plays it at once or puts it in a list, which sound_delay_controller counts
 * down frame by frame. The chosen variants, the list and the last counted frame share one state in
 * the world. Message and dot sounds go around the table.
 */
#include "core/sounds.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "core/debug.h"
#include "runtime/maths.h"
#include "runtime/world.h"

namespace core {

using namespace runtime;

namespace {

// The width of every table row; an entry with a fourth variant does not compile until this is
// raised.
constexpr int kMostVariants = 3;

// A row is found by casting Sfx to an index, so a new effect needs its row at the same place as
// its enumerator. Rows out of order would still compile and play the wrong sounds.
struct SoundEntry {
  std::string_view label;
  // Unused places are empty.
  std::array<Sound, kMostVariants> variants;
};

// In the order of Sfx.
constexpr std::array<SoundEntry, kSfxCount> kSoundTable{{
    {"block hit", {Sound{"snd_block_hit"}}},
    {"block destroy", {Sound{"snd_block_hit"}}},
    {"square dot", {Sound{"snd_square_dot"}}},
    {"grav block hit", {Sound{"snd_grav_block_01"}, Sound{"snd_grav_block_02"}}},
    {"grav block destroy", {Sound{"snd_grav_block_01"}, Sound{"snd_grav_block_02"}}},
    {"bomb explosion", {Sound{"snd_bomb_explosion"}}},
    {"goal done", {Sound{"snd_goal_done"}}},
    {"charge bomb expl", {Sound{"snd_charge_bomb_01"}, Sound{"snd_charge_bomb_02"}}},
    {"chain destroy", {Sound{"snd_chain_destroy"}}},
    {"stone destroy", {Sound{"snd_stone_destroy"}}},
    {"game win", {Sound{"snd_game_win"}}},
    {"reward_star", {Sound{"snd_reward_star_01"}, Sound{"snd_reward_star_02"}}},
    {"lock open", {Sound{"snd_lock_open"}}},
    {"virus appear", {Sound{"snd_virus_appear"}}},
    {"pacman death", {Sound{"snd_pest_death"}}},
    {"pacman move", {Sound{"snd_pest_move_01"}, Sound{"snd_pest_move_02"}}},
    {"gate action", {Sound{"snd_gate_action_01"}, Sound{"snd_gate_action_02"}, Sound{"snd_gate_action_03"}}},
    {"powder armor", {Sound{"snd_powder_armor"}}},
    {"finger scanner", {Sound{"snd_finger_scanner_01"}, Sound{"snd_finger_scanner_02"}}},
    {"bug explosion", {Sound{"snd_bug_explosion"}}},
    {"bug stone", {Sound{"snd_bug_stone"}}},
    {"link sync", {Sound{"snd_link_sync_01"}, Sound{"snd_link_sync_02"}}},
    {"booster shuffle", {Sound{"snd_booster_shuffle"}}},
    {"booster shot", {Sound{"snd_booster_shot"}}},
    {"booster color hit", {Sound{"snd_booster_color_hit"}}},
    {"UI Hack", {Sound{"snd_ui_hack_01"}, Sound{"snd_ui_hack_02"}}},
    {"UI Reward Notify", {Sound{"snd_ui_reward_notify"}}},
    {"UI Shop Appear", {Sound{"snd_ui_shop_appear"}}},
    {"goal dot", {Sound{"snd_goal_dot"}}},
    {"chat send", {Sound{"snd_chat_send"}}},
}};

struct DelayedSound {
  Sound sound;
  double steps_left = 0;

  // A delay in seconds need not give a whole number of steps, and the count may miss zero by a
  // rounding error; the tolerance lets such a sound count as due.
  bool is_due() const { return steps_left < kTolerance; }
};

struct Sounds {
  // All zero at the start, so each entry begins with its first variant.
  std::array<std::size_t, kSfxCount> chosen_variants{};
  std::vector<DelayedSound> sounds_delayed_list;
  // Starts at -1 so that frame 0 is counted too.
  std::int64_t last_counted_frame = -1;
};

// Returns a reference, through which sound_arr_choose_next_variant writes the new choice.
std::size_t& chosen_variant(Sfx entry) { return state<Sounds>().chosen_variants[static_cast<std::size_t>(entry)]; }

// The test is on the sound and not on the entry: block_hit and block_destroy share one sound, so
// either keeps the other from starting while it plays.
void play_unless_playing(Sound sound) {
  if (!audio_is_playing(sound)) audio_play(sound, kEffectPriority);
}

}  // namespace

void sound_arr_play(Sfx entry, double delay, bool is_force) {
  // The variant is fixed at the time of the request; a later change of choice does not reach a
  // sound that already waits.
  const Sound sound = sound_arr_get_index(entry);
  if (delay != 0) {
    const double steps = delay * kFramesPerSecond;
    // A negative delay lands here as well and is due at the next count.
    state<Sounds>().sounds_delayed_list.push_back({sound, steps});
    log("DELAY LIST", steps);
  } else if (is_force) {
    audio_play(sound, kEffectPriority);
  } else {
    play_unless_playing(sound);
  }
}

// Relies on each row having at least one variant and on the choice staying below their number.
Sound sound_arr_get_index(Sfx entry) { return sound_arr_variants(entry)[chosen_variant(entry)]; }

void sound_delay_controller() {
  auto& sounds = state<Sounds>();
  const std::int64_t frame = World::current().frame();
  // Stores the current frame and compares the one stored before, so a second call in the same
  // frame leaves without counting. Otherwise delays would run at double speed whenever both
  // callers are active.
  if (std::exchange(sounds.last_counted_frame, frame) == frame) return;

  for (DelayedSound& delayed : sounds.sounds_delayed_list) {
    delayed.steps_left -= 1;
    if (delayed.is_due()) play_unless_playing(delayed.sound);
  }
  // Removal waits until the loop is over, because erasing inside it would invalidate its
  // iterators. The same test as above picks the sounds, so each one that came due is dropped after
  // its single turn.
  std::erase_if(sounds.sounds_delayed_list, [](const DelayedSound& delayed) { return delayed.is_due(); });
}

// This and the next two skip the check for a sound that is already playing, so each call asks for
// a new start.
void sound_message_receiving() { audio_play(Sound{"snd_message_receiving_01"}, kEffectPriority); }

void sound_message_typing() { audio_play(Sound{"snd_message_typing_01"}, kEffectPriority); }

void sound_select_dot() { audio_play(Sound{"snd_select_dot_10_2"}, kEffectPriority); }

// Only the master gain changes: requests still go out and delayed sounds still count down while
// sound is off.
void settings_apply_sound(int value) { audio_set_master_gain(value == 1 ? 1 : 0); }

std::string_view sound_arr_label(Sfx entry) { return kSoundTable[static_cast<std::size_t>(entry)].label; }

std::span<const Sound> sound_arr_variants(Sfx entry) {
  const auto& variants = kSoundTable[static_cast<std::size_t>(entry)].variants;
  // The span ends at the first empty place, so variants must fill a row from the front without
  // gaps. It points into the constant table and stays valid.
  return {variants.begin(), std::ranges::find_if(variants, [](Sound sound) { return !sound; })};
}

void sound_arr_choose_next_variant(Sfx entry) {
  // With two variants the choice goes 0, 1, 0; with one it stays 0.
  chosen_variant(entry) = (chosen_variant(entry) + 1) % sound_arr_variants(entry).size();
}

}  // namespace core
