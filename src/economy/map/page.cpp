/*
 * Lays out and draws one group's page around a given middle x: the background, the caption, then
 * the cells with their stars, locks, numbers and marks. Cell positions come from cell_centre()
 * alone, so drawing, hit boxes and the star effect agree. The look is passed in by the caller, and
 * nothing is kept between calls.
 */
#include "economy/map/page.h"

#include <string>

#include "core/display.h"
#include "core/fonts.h"
#include "core/palette.h"
#include "economy/map/group_texts.h"
#include "runtime/sprite.h"
#include "runtime/text.h"
#include "shell/menu.h"

namespace economy {
using namespace runtime;

namespace {

constexpr Sprite kBackground{"s_ui_game_level_group_bg"};
constexpr Sprite kCell{"s_ui_game_level"};
constexpr Sprite kLock{"s_ui_game_level_lock"};
constexpr Sprite kStar{"s_ui_game_star"};

constexpr int kColumns = 3;
constexpr double kCellSpacing = 160;
constexpr double kStarSpacing = 35;
constexpr double kStarLift = 20;
constexpr double kParallax = 100;
constexpr double kCaptionDrop = 30;
constexpr double kCaptionMargins = 80;
constexpr double kLockScale = 0.88;
constexpr Vec2 kLockOffset{0, 1};
constexpr Vec2 kNumberOffset{0, 5};
constexpr Vec2 kNewMarkOffset{50, -31};
constexpr Color kUnlitStar{218, 219, 228};
constexpr Color kLockColor{227, 220, 220};
// The red dot cannot fade, so it shows once its cell is more there than not.
constexpr double kNewMarkAlpha = 0.5;

void draw_background(int group, const PageLook& look) {
  // A page one view width to the right has its picture drawn 100 to the left of its middle, so the
  // picture travels less far than the cells.
  const double pages_off_centre = (look.x - core::view_w() / 2) / core::view_w();
  draw_sprite(kBackground, {look.x - kParallax * pages_off_centre, core::view_h() / 2},
              {.frame = group, .alpha = look.alpha});
}

// Sits midway between the top menu and the picture, then 30 lower. With a menu of 100 and a view
// height of 1000 the picture starts at 288.5, so y is 194.25 + 30 = 224.25. It takes no alpha, so
// the name stays while a hack hides the cells.
void draw_caption(int group, double page_x) {
  const double y = (shell::menu_top_height() + core::view_h() / 2 - kPageHalfHeight) / 2 + kCaptionDrop;
  draw_text(level_group_name(group), {page_x, y},
            {.font = core::f_text_regular_big, .anchor = Anchor::centre, .wrap = core::view_w() - kCaptionMargins});
}

void draw_cell(level_slot level, const PageLook& look) {
  const Vec2 centre = cell_centre(look.x, level.index);
  const int stars = level_progress().stars(level);
  // An empty hidden_stars differs from every level, so stars are left out only where the effect
  // draws them itself.
  if (stars > 0 && look.hidden_stars != level) draw_cell_stars(centre, stars, 1, look.alpha);

  const Color tint = look.selected_level == level ? core::color_light_fang : core::color_fang;
  draw_sprite(kCell, centre, {.color = tint, .alpha = look.alpha});
  // A locked cell ends here, with neither a number nor a red dot.
  if (game_level_missing_stars(level) > 0) {
    draw_sprite(kLock, centre + kLockOffset, {.scale = kLockScale, .color = kLockColor, .alpha = look.alpha});
    return;
  }
  draw_text(std::to_string(level.number()), centre + kNumberOffset,
            {.font = core::f_chat, .color = kWhite, .alpha = look.alpha, .anchor = Anchor::centre});
  if (level_progress().is_new(level) && look.alpha > kNewMarkAlpha) shell::draw_red_dot(centre + kNewMarkOffset);
}

}  // namespace

// Cells fill rows of three, and the first two rows lie evenly about the middle of the view. At a
// view height of 1000, index 4 is column 1, row 1, which gives page_x and 420 + 160 = 580.
Vec2 cell_centre(double page_x, int index) {
  const int column = index % kColumns;
  const int row = index / kColumns;
  return {page_x + (column - 1) * kCellSpacing, (core::view_h() - kCellSpacing) / 2 + row * kCellSpacing};
}

Rect cell_box(double page_x, int index) { return Rect::around(cell_centre(page_x, index), sprite_size(kCell)); }

void draw_page(int group, const PageLook& look) {
  draw_background(group, look);
  draw_caption(group, look.x);
  for (int index = 0; index < kLevelsPerGroup; ++index) draw_cell({group, index}, look);
}

// The scale spreads the stars as well as enlarging them: their centres are 140 apart at scale 4
// and 35 at scale 1. The height of those centres above the cell stays the same.
void draw_cell_stars(Vec2 cell, int lit_stars, double scale, double alpha) {
  const double y = cell.y - sprite_size(kCell).y / 2 - kStarLift;
  for (int star = 0; star < kStarsPerLevel; ++star) {
    draw_sprite(kStar, {cell.x + (star - 1) * kStarSpacing * scale, y},
                {.scale = scale, .color = star < lit_stars ? core::color_fang : kUnlitStar, .alpha = alpha});
  }
}

}  // namespace economy
