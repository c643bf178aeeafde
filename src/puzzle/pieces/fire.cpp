/*
 * Gives the two spreading fires and their spawners their looks and their ends; where they spread
 * is decided elsewhere. The virus goes through the usual piece events and an animation, while the
 * black fire handles its own hits and removal. Both leave a flag on the board when they are put
 * out.
 */
#include "puzzle/pieces/fire.h"

#include <cmath>

#include "core/sounds.h"
#include "puzzle/board/sprites.h"
#include "runtime/draw.h"

namespace puzzle {
using namespace runtime;
namespace {

constexpr double kBlackFireGrowSeconds = 0.2;
constexpr Paint kBlackFirePaint{{255, 160, 64}, 0.9};
constexpr double kBlackFireRadius = 1.1 * kDotsRadius;
constexpr double kBlackFirePulse = 0.1 * kDotsRadius;
constexpr double kBlackFireFramesPerRadian = 20;
constexpr Sprite kBlackFireSpawnerSprite{"s_black_fire_spawner"};

}  // namespace

void o_dots_fire_2::on_spawn() {
  sync_idle_animation();
  animation.open(AnimationSystem::virus, Animation::appear);
  core::sound_arr_play(core::Sfx::virus_appear);
}

void o_dots_fire_2::on_zero_hp() { board.is_fired_dot_was_destroyed = true; }

void o_dots_fire_2::on_destroy_sequence() { break_apart(); }

void o_dots_fire_2::on_draw() { draw_art(animation.sprite(), animation.frame()); }

void o_dots_black_fire::on_spawn() {
  scale_x = 0;
  tween(*this, scale_x, 1, kBlackFireGrowSeconds);
}

// It takes no part in the piece events, and removes itself.
void o_dots_black_fire::on_step() {
  // Hits count only until it is destroyed. The zero-hp event comes before the removal, since it is
  // what puts the stone in the cell.
  if (!is_destroyed) apply_hits();
  event_zero_hp();
  event_destroy();
}

void o_dots_black_fire::on_zero_hp() {
  board.create_piece({.type = dots_type::stone}, cell, Arrival::in_place);
  board.is_black_fire_was_destroyed = true;
}

void o_dots_black_fire::on_draw() {
  // The virus's silhouette keeps the disc from being taken for a dot.
  draw_art(dots_get_sprite(dots_type::fire), 0, kBlack);
  // The board's counter drives the pulse, so all black fires swell together. The radius runs
  // between 1.0 and 1.2 times kDotsRadius, and a full cycle takes about 126 counts (20 * 2 pi).
  const double pulse = kBlackFirePulse * std::sin(board.counter / kBlackFireFramesPerRadian);
  draw_disc(position, (kBlackFireRadius + pulse) * scale_x, kBlackFirePaint);
}

void o_dots_fire_spawner::on_spawn() {
  fade_in();
  sync_idle_animation();
  animation.open(AnimationSystem::virus_spawner);
}

void o_dots_fire_spawner::on_draw() {
  // The two kinds would read alike by their machine alone.
  if (type == dots_type::black_fire_spawner) {
    draw_art(kBlackFireSpawnerSprite, 0);
  } else {
    draw_art(animation.sprite(), animation.frame());
  }
}

}  // namespace puzzle
