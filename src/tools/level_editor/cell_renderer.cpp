/*
 * Paints board cells for the level editor: one cell of a grid, a single piece in a given
 * rectangle, or a whole grid as a small picture. Each way ends in a Box, which pairs the target
 * rectangle with the drawing settings, and hands it to two switches over the piece type. One
 * switch draws the object that fills a cell, the other the specials that lie over it. A type that
 * neither switch names draws nothing. The grid is only read, and drawing goes to whatever target
 * is current, which the preview sets to a surface of its own.
 */
#include "tools/level_editor/cell_renderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/drawing.h"
#include "core/fonts.h"
#include "puzzle/board/palette.h"
#include "puzzle/board/sprites.h"
#include "runtime/draw.h"
#include "runtime/sprite.h"
#include "runtime/text.h"
#include "tools/level_editor/editor_look.h"

namespace tools {
using namespace puzzle;
using namespace runtime;
namespace {

constexpr Sprite kDotSprite{"s_dot"};
constexpr Sprite kStoneSprite{"s_stone"};
constexpr Sprite kGravityBoxSprite{"s_gravity_box"};
constexpr Sprite kTwinBlockSprite{"s_twin_block"};
constexpr Sprite kChargeBombSprite{"s_charge_bomb"};
constexpr Sprite kBlackFireSpawnerSprite{"s_black_fire_spawner"};
constexpr Sprite kBinSprite{"s_bin"};
constexpr Sprite kChainSprite{"s_chain"};

constexpr Color kTeal{0, 128, 128};
constexpr Color kAqua{0, 255, 255};
constexpr Color kBlue{0, 0, 255};
constexpr Color kAnyColorTint{249, 209, 150};
constexpr Color kFireCentre{255, 160, 64};
// The frames of the second half start here, so a second colour with the value 2 uses frame 8.
constexpr int kSecondTwinHalf = 6;
constexpr double kBoxAlpha = 0.8;
constexpr double kIceAlpha = 0.2;
constexpr double kIceLabelAlpha = 0.7;
constexpr double kChosenIceAlpha = 0.5;
constexpr double kChosenBugCountTop = 10;
constexpr double kChainInset = 5;
constexpr double kArtSide = 128;
constexpr int kFireShades = 8;

// Holds the settings by reference, so a Box must not outlive the CellDrawing it was made from.
struct Box {
  Rect area;
  const CellDrawing& how;

  Vec2 centre() const { return area.centre(); }
};

void stretch(Sprite sprite, const Box& box, int frame = 0, Color tint = kWhite, double alpha = 1) {
  draw_sprite_stretched(sprite, box.area, {.frame = frame, .color = tint, .alpha = alpha});
}

void plain_label(const std::string& text, Vec2 at, Color color = kWhite, double alpha = 1) {
  draw_text(text, at, {.font = core::f_widget, .color = color, .alpha = alpha, .anchor = Anchor::centre});
}

void outlined_label(const std::string& text, Vec2 at) {
  core::draw_text_outline(text, at, {.font = core::f_widget, .color = kWhite, .anchor = Anchor::centre});
}

Color tint_of(dots_color color) { return dots_display_color(color); }

void draw_dot(const dots_entry& dot, const Box& box) {
  // Random and chameleon dots have frames of their own and take no tint, as they have no fixed
  // colour to show.
  if (dot.color_rule == ColorRule::random) {
    stretch(kDotSprite, box, 0);
  } else if (dot.color_rule == ColorRule::chameleon) {
    stretch(kDotSprite, box, 1);
  } else {
    stretch(dots_get_sprite(dots_type::dot), box, 0, tint_of(dot.color));
  }
}

// The coloured dot goes first and the key over it; the other order would cover the key.
void draw_key(const dots_entry& key, const Box& box) {
  stretch(dots_get_sprite(dots_type::dot), box, 0, tint_of(key.color));
  stretch(dots_get_sprite(dots_type::key), box);
}

void draw_held(const dots_entry& held, const Box& box) {
  switch (held.type) {
    case dots_type::dot: draw_dot(held, box); break;
    // The frame counts up as the hit points go down: 3 gives frame 0 and 1 gives frame 2.
    case dots_type::bomb: stretch(dots_get_sprite(dots_type::bomb), box, 3 - held.hp); break;
    case dots_type::goal_dot: stretch(dots_get_sprite(dots_type::goal_dot), box); break;
    case dots_type::stone:
      stretch(kStoneSprite, box, held.hp - 1);
      if (box.how.is_draw_text) plain_label(std::to_string(held.hp), box.centre());
      break;
    case dots_type::key: draw_key(held, box); break;
    default: break;
  }
}

void draw_black_fire(const Box& box) {
  // The sine makes the radius swing between 0.6 and 0.8 of the radius in the settings, as the
  // pulse moves on.
  const double radius = box.how.radius * (0.7 + 0.1 * std::sin(box.how.pulse / 20));
  // Discs are drawn from the largest to the smallest, since each covers the middle of the one
  // before. The first is black at full radius; the last has a share of 7/8, so it is an eighth as
  // wide and close to the centre colour.
  for (int shade = 0; shade < kFireShades; ++shade) {
    const double share = static_cast<double>(shade) / kFireShades;
    draw_disc(box.centre(), radius * (1 - share), mix(kBlack, kFireCentre, share));
  }
}

void draw_sprite_piece(const dots_entry& entry, const Box& box) { stretch(dots_get_sprite(entry.type), box); }

void draw_object(const dots_entry& entry, const Box& box) {
  const bool labels = box.how.is_draw_text;
  using enum dots_type;
  switch (entry.type) {
    case dot: draw_dot(entry, box); break;
    case space: draw_rect(box.area, kEditorGray); break;
    case bomb: stretch(dots_get_sprite(bomb), box, 3 - entry.hp); break;
    case bomb_block: {
      const Sprite sprite = dots_get_sprite(bomb_block);
      // One hit point gives frame 0, and more hit points than frames stay at the last frame. The
      // inner max keeps the upper bound from falling below the lower one, which std::clamp does
      // not allow.
      stretch(sprite, box, std::clamp(entry.hp - 1, 0, std::max(sprite_frames(sprite) - 1, 0)));
      break;
    }
    case color_block:
      // Two looks only: one hit point gives frame 0, two or more give frame 1. The label tells the
      // exact number.
      stretch(dots_get_sprite(color_block), box, std::min(entry.hp - 1, 1),
              entry.color_rule == ColorRule::any ? kAnyColorTint : tint_of(entry.color));
      if (labels) plain_label(std::to_string(entry.hp), box.centre());
      break;
    case turn_block:
      draw_rect(box.area, kTeal);
      if (labels) plain_label(std::to_string(entry.number), box.centre());
      break;
    case stone:
      stretch(kStoneSprite, box);
      if (labels) plain_label(std::to_string(entry.hp), box.centre());
      break;
    case gravity_box:
      // What the box holds is drawn first and shows through the box, which is painted over it with
      // an alpha of 0.8.
      if (entry.held) draw_held(*entry.held, box);
      stretch(kGravityBoxSprite, box, entry.hp - 1, kWhite, kBoxAlpha);
      break;
    case twin_block:
      stretch(kTwinBlockSprite, box, static_cast<int>(entry.color));
      stretch(kTwinBlockSprite, box, kSecondTwinHalf + static_cast<int>(entry.color_2));
      break;
    case black_fire: draw_black_fire(box); break;
    case charge_bomb:
      stretch(kChargeBombSprite, box, 0);
      stretch(kChargeBombSprite, box, 1, tint_of(entry.color));
      if (labels) plain_label(std::to_string(entry.hp), box.centre());
      break;
    case black_fire_spawner: stretch(kBlackFireSpawnerSprite, box); break;
    case pacman:
      stretch(dots_get_sprite(pacman), box, 0, tint_of(entry.color));
      // Drawn whatever the label setting says, so the number also appears in previews.
      outlined_label(std::to_string(entry.hp), box.centre());
      break;
    case flask:
      draw_sprite_piece(entry, box);
      // The sprite is already drawn here; only the two labels are left out.
      if (!labels) break;
      outlined_label(std::to_string(entry.number), box.centre());
      outlined_label(entry.flag ? "1" : "0", box.centre() + Vec2{0, box.area.h / 2});
      break;
    case bin:
      stretch(kBinSprite, box);
      if (labels) outlined_label(std::to_string(entry.number), box.centre());
      break;
    case bug:
      draw_sprite_piece(entry, box);
      if (!labels) break;
      // Two numbers share the cell, so the count moves a third of the height off the centre and
      // the hit points keep the middle.
      outlined_label(std::to_string(entry.number), box.centre() - Vec2{0, box.area.h / 3});
      outlined_label(std::to_string(entry.hp), box.centre());
      break;
    case key: draw_key(entry, box); break;
    case link:
    case goal_dot:
    case fire:
    case fire_spawner: draw_sprite_piece(entry, box); break;
    default: break;
  }
}

void draw_special(const dots_entry& entry, const Box& box) {
  const bool labels = box.how.is_draw_text;
  using enum dots_type;
  switch (entry.type) {
    case iceblock:
      draw_rect(box.area, {kAqua, kIceAlpha});
      if (labels) plain_label(std::to_string(entry.hp), box.centre(), kBlue, kIceLabelAlpha);
      break;
    case portal:
      // Drawn by scale, not stretched, because it also turns: a cell 64 wide gives a scale of 0.5,
      // and the flag chooses between 0 and 180 degrees.
      draw_sprite(dots_get_sprite(portal), box.centre(),
                  {.scale = box.area.w / kArtSide, .angle = entry.flag ? 0.0 : 180.0});
      if (labels) plain_label(std::to_string(entry.number), box.centre(), kBlack);
      break;
    // The negative growth pulls the chain in from the cell's edges by 5 on each side.
    case chain: draw_sprite_stretched(kChainSprite, box.area.grown(-kChainInset), {.frame = entry.hp - 1}); break;
    case gate:
      stretch(dots_get_sprite(gate), box, entry.flag ? 0 : 1);
      if (labels) plain_label(std::to_string(entry.number), box.centre(), kBlack);
      break;
    case lock: stretch(dots_get_sprite(lock), box, 0, kWhite, kBoxAlpha); break;
    case dead_pixel:
    case powder: draw_sprite_piece(entry, box); break;
    default: break;
  }
}

}  // namespace

void dots_level_draw(const Grid<dots_cell>& grid, CellPos cell, const CellDrawing& how) {
  // With a shift of (10, 0) and a size of 50, cell (2, 1) has its corner at (110, 50).
  const Box box{{how.shift + Vec2{cell.x, cell.y} * how.size, {how.size, how.size}}, how};
  draw_rect_outline(box.area, kEditorGray);
  const dots_cell& content = grid[cell];
  if (content.object) draw_object(*content.object, box);
  // Specials come after the object, so that ice, chains and the like lie on top of it.
  for (const dots_entry& special : content.specials()) draw_special(special, box);
}

// The types listed here look different from their look on the board: the chain fills the area, the
// gravity box and the lock are opaque, the box does not show what it holds, and the ice is
// stronger. The rest fall through to the board's own drawing. The size and radius come from the
// width alone, so the area is expected to be square.
void dots_draw_chosen_piece(const dots_entry& entry, Rect area) {
  const CellDrawing how{.shift = area.position(), .size = area.w, .radius = area.w / 4};
  const Box box{area, how};
  using enum dots_type;
  switch (entry.type) {
    case chain: stretch(kChainSprite, box, entry.hp - 1); return;
    case gravity_box: stretch(kGravityBoxSprite, box, entry.hp - 1); return;
    case lock: stretch(dots_get_sprite(lock), box); return;
    case iceblock:
      draw_rect(area, {kAqua, kChosenIceAlpha});
      plain_label(std::to_string(entry.hp), box.centre(), kBlue);
      return;
    case pacman:
      stretch(dots_get_sprite(pacman), box, 0, tint_of(entry.color));
      plain_label(std::to_string(entry.hp), box.centre());
      return;
    case bug:
      draw_sprite_piece(entry, box);
      outlined_label(std::to_string(entry.number), {box.centre().x, area.y + kChosenBugCountTop});
      outlined_label(std::to_string(entry.hp), box.centre());
      return;
    default: break;
  }
  if (is_special(entry.type)) {
    draw_special(entry, box);
  } else {
    draw_object(entry, box);
  }
}

Surface dots_level_generate_preview(const Grid<dots_cell>& grid, double side) {
  // The longer dimension sets the cell size, less 1. A side of 100 and a grid 8 wide and 10 high
  // give cells of 9, a drawn width of 72 and a horizontal shift of 14; there is no vertical shift.
  // The side has to be greater than the longer dimension, or the size is not positive.
  const double size = side / std::max(grid.width(), grid.height()) - 1;
  const CellDrawing how{
      .shift = {(side - grid.width() * size) / 2, 0}, .size = size, .radius = size / 2, .is_draw_text = false};
  return paint_surface({side, side}, [&] {
    for (int x = 0; x < grid.width(); ++x) {
      for (int y = 0; y < grid.height(); ++y) dots_level_draw(grid, {x, y}, how);
    }
  });
}

}  // namespace tools
