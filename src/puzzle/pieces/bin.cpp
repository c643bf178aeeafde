/*
 * Deals the level's letters out among its bins and throws them out again as the bins are hit. A
 * bin turns the pending damage of a step into one throw, and goal progress counts as a letter
 * leaves, not when it arrives. The bin that throws its last letter shrinks away, while the letter
 * flies on and destroys itself.
 */
#include "puzzle/pieces/bin.h"

#include <utility>

#include "puzzle/pieces/rules.h"
#include "runtime/random.h"
#include "runtime/view.h"
#include "runtime/world.h"

namespace puzzle {
using namespace runtime;
namespace {

constexpr Sprite kBin{"s_bin"};
constexpr Sprite kLetter{"s_letter"};
constexpr double kLetterScale = 0.3 * kArtScale;
constexpr double kLetterScatter = kDotsRadius / 2;
constexpr double kSecondsBetweenLetters = 0.4;
constexpr double kLetterFlightSeconds = 0.8;

}  // namespace

void o_dots_bin_letter::throw_out(double delay) {
  timer(*this, delay)
      .then(position_.x, view_size().x / 2, kLetterFlightSeconds, {Ease::back_in})
      .with(position_.y, 0, kLetterFlightSeconds, {Ease::back_in})
      .on_finish({*this, &Object::destroy});
}

void o_dots_bin_letter::on_draw() { draw_sprite(kLetter, position_, {.scale = kLetterScale}); }

void o_dots_bin::on_spawn() { fade_in(); }

void o_dots_bin::add_letter() {
  const Vec2 offset{chance().between(-kLetterScatter, kLetterScatter),
                    chance().between(-kLetterScatter, kLetterScatter)};
  letters_.emplace_back(create<o_dots_bin_letter>(o_dots_bin_letter::kDepth, board, position + offset));
}

// It takes no part in the piece events, and removes itself.
void o_dots_bin::on_step() {
  // The damage is cleared whatever its size, so several hits in one step make one throw, and hits
  // on a shrinking bin are dropped.
  if (std::exchange(pending_damage, 0) > 0 && !is_destroyed) drop_letters();
  if (destroy_tween.is_finished()) destroy();
}

void o_dots_bin::drop_letters() {
  // With 3 letters per hit and 2 left, they leave after 0 and 0.4 seconds and the bin is empty.
  for (int i = 0; i < letters_per_hit_ && !letters_.empty(); ++i) {
    board.goals.add_progress(goal_key::bin_letter);
    letters_.front()->throw_out(i * kSecondsBetweenLetters);
    letters_.pop_front();
  }
  // A bin that was dealt no letters gets past this at its first hit.
  if (!letters_.empty()) return;
  is_destroyed = true;
  destroy_tween = tween(*this, scale_x, 0, kRemovalSeconds);
}

void o_dots_bin::on_draw() { draw_art(kBin); }

void dots_bins_share_letters(Board& board) {
  std::vector<o_dots_bin*> bins = board.all<o_dots_bin>().those([](const o_dots_bin&) { return true; });
  if (bins.empty()) return;
  // Dealt like cards, so the remainder goes to different bins.
  chance().shuffle(bins);
  // 7 letters for 3 bins make 3, 2 and 2.
  for (int i = 0; i < board.goals.target(goal_key::bin_letter); ++i) bins[i % bins.size()]->add_letter();
}

}  // namespace puzzle
