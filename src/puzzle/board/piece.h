#pragma once

#include "puzzle/board/animator.h"
#include "puzzle/board/board.h"
#include "runtime/tween.h"

namespace puzzle {

// The types whose deaths the stage machine resolves through the three piece events, in the order it visits them.
inline constexpr std::array kExplodingTypes{
    dots_type::dot,  dots_type::stone,       dots_type::pacman,      dots_type::fire,       dots_type::bug,
    dots_type::key,  dots_type::flask,       dots_type::color_block, dots_type::turn_block, dots_type::bomb_block,
    dots_type::link, dots_type::gravity_box, dots_type::chain};

// Anything that stands in a cell, as its piece or as a special.
//
// A hit is only noted; the piece takes it in its next step. At 0 hp it is dead, the zero-hp event makes it
// destroyed and scores it, and the destroy sequence takes it off the grid and then out of the world.
class Piece : public BoardObject {
 public:
  static constexpr double kRemovalSeconds = 0.2;
  // How far its removal has come when a piece gives up its cell.
  static constexpr double kLeavesGridAt = 0.4;

  BoardCell& place() const { return board.cells[cell]; }
  // Can be selected, hit and burnt. Only a falling piece is ever inactive: in a shut cell, or in a gravity box.
  virtual bool is_active() const { return true; }

  // The one way to damage a piece. A shut cell swallows the hit and a chain takes it instead, as 1 damage: both
  // give false. A second hit before the piece's step replaces the first.
  bool hit(int damage = 1);
  // Brings it to 0 hp so that it dies without goal progress or any other effect of scoring.
  void kill_without_scoring();
  // The same, and without even its zero-hp event: the ice under a dot stays whole.
  void vanish();
  // Empties its slot in its cell, unless another piece has taken that meanwhile.
  void leave_grid();

  // The piece events, which the stage machine performs on `kExplodingTypes`.
  // Makes a dead piece destroyed, once.
  void event_zero_hp();
  // Shrinks away a piece that a charge bomb killed. True when there is nothing to wait for.
  bool event_destroy_by_charge_bomb();
  // Every frame of the falling stage.
  void event_destroy();

  // A move has marked the piece's cell; the path still stands. By default an ordinary hit.
  virtual void on_move_marked(dots_color /*match_color*/) { hit(); }
  // The player's path grew, shrank or closed. Told to pacmans only.
  virtual void on_path_changed() {}
  // The turn ends. Told to keys, pacmans, dots and bugs, each type at its own point of the turn end.
  virtual void on_turn_end() {}
  // While true, neither gravity nor the refill runs. Asked of destroyed bugs only.
  virtual bool is_holding_gravity() const { return false; }
  // Called by the label layer for visible pieces: what is drawn above all pieces.
  virtual void draw_label() const {}

  const dots_type type;
  CellPos cell;
  // Meaningless for a type without one.
  dots_color color;

  // The look.
  runtime::Vec2 position;
  double scale_x = 1;
  double scale_y = 1;
  double alpha = 1;
  Animator animation;

  int hp;
  const int hp_initial;
  // Waits for the piece's next step.
  int pending_damage = 0;
  // By anything, since the last turn end.
  bool is_was_hit = false;
  // Blasts that have reached it; they stay counted on a piece that they killed.
  int bomb_blasts = 0;
  int charge_bomb_blasts = 0;
  // Killed by a bomb.
  bool is_blowing_up = false;
  // Killed by two or more blasts at once.
  bool is_full_destroy = false;
  bool is_destroyed = false;
  // Its death scores.
  bool is_destroy_event = true;
  // Seconds before its removal starts.
  double destroy_delay = 0;

 protected:
  // Takes its type, colour and hp from the entry.
  explicit Piece(const PieceSetup& setup);

  // The create event: the piece stands at its cell's centre and is on the board's roster.
  virtual void on_spawn() {}
  // By default `apply_hits`, then the animation.
  void on_step() override;
  void on_destroy() override;

  // Pending damage has just lowered its hp, perhaps to 0.
  virtual void on_hit() {}
  // It has just become destroyed: the effects of its death.
  virtual void on_zero_hp() {}
  // It is about to go after a charge bomb's blast.
  virtual void on_removed_by_charge_bomb() {}
  // A frame of the removal of a destroyed piece, which must end in `destroy()`. By default it shrinks away.
  virtual void on_destroy_sequence() { shrink_away(kRemovalSeconds); }

  // Turns blasts and the pending hit into lost hp.
  void apply_hits();
  // A frame of a removal that narrows the piece to nothing after its destroy delay.
  void shrink_away(double seconds);
  // A frame of a removal that plays a one-shot after its destroy delay. True in its first frame.
  bool break_apart(Animation one_shot = Animation::destroy, double seconds = kRemovalSeconds,
                   double leaves_grid_at = kLeavesGridAt);
  // Leaves the grid once `destroy_tween` is far enough, and says whether it has ended.
  bool follow_destroy_tween(double leaves_grid_at = kLeavesGridAt);

  // From nothing, over half a second; at once for a piece that arrives instantly.
  void fade_in(double to_alpha = 1);
  // Its idle animation will start on the frame of an idling piece of its type.
  void sync_idle_animation();
  // Draws a frame of art at the piece's position, width and alpha, filling a cell.
  void draw_art(runtime::Sprite sprite, int frame = 0, runtime::Color tint = runtime::kWhite) const;

  const Arrival arrival;
  runtime::Tween destroy_tween;

 private:
  void on_create() final;
};

}  // namespace puzzle
