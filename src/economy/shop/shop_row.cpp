/*
 * Paints one row of a shop sheet inside the box it is given, and the hairline under a band. The
 * layout works from both ends: the price is measured from the right edge, the quantity is written
 * from the left, and the label gets the width left between them. No state is kept, so the row is
 * laid out afresh at every draw.
 */
#include "economy/shop/shop_row.h"

#include "core/fonts.h"
#include "core/palette.h"
#include "economy/shop/purchases.h"
#include "runtime/draw.h"
#include "runtime/text.h"

namespace economy {
using namespace runtime;

namespace {

constexpr double kIconX = 60;
constexpr double kPackIconSide = 96;
constexpr double kIconSide = 72;
constexpr double kTextX = 120;
constexpr double kWordGap = 8;
constexpr double kPriceInset = 45;
constexpr double kPriceGap = 16;
constexpr double kBadgeScale = 0.7;
constexpr double kBadgeHeightShare = 0.8;
constexpr Color kHeldColor{251, 251, 251};
constexpr Color kLineColor{218, 218, 218};

// Returns where the next word starts.
Vec2 draw_word(const std::string& word, Vec2 left, Color color) {
  // An empty word takes no room, not even the gap, so a row without a quantity starts its label at
  // the left edge of the text.
  if (word.empty()) return left;
  draw_text(word, left, {.font = core::f_chat, .color = color, .anchor = Anchor::left});
  return left + Vec2(text_width(word, core::f_chat) + kWordGap, 0);
}

Vec2 draw_quantity(const shop_item& item, Vec2 left) {
  if (item.old_quantity.empty()) return draw_word(item.quantity, left, kBlack);
  const Vec2 next = draw_word(item.old_quantity, left, core::color_black);
  // draw_word returns the start of the next word; taking the gap off again ends the strike at the
  // old number's last digit.
  draw_line(left, next - Vec2(kWordGap, 0), core::color_black);
  return draw_word(item.quantity, next, kSaleRed);
}

void draw_label(const shop_item& item, Vec2 left, double width) {
  const std::string label =
      std::holds_alternative<VideoLife>(item.product) ? shop_script_string_live_ads() : item.label;
  // A badge takes the room of a second line.
  const bool may_wrap = item.badge.empty() && item.quantity.empty();
  // A label alone in its row may wrap at full size. Beside a quantity or above a badge it stays on
  // one line and is scaled to the width.
  draw_text(label, left,
            {.font = core::f_chat,
             .anchor = Anchor::left,
             .wrap = may_wrap ? width : 0,
             .scale = may_wrap ? 1 : scale_to_fit(label, core::f_chat, width)});
}

}  // namespace

// The line lies on the last pixel inside the box, so the fill of the band below, which starts at
// bottom(), does not cover it.
void draw_line_under(Rect box) { draw_rect({box.x, box.bottom() - 1, box.w, 1}, kLineColor); }

void draw_shop_row(const shop_item& item, Rect box, bool is_held) {
  if (is_held) draw_rect(box, kHeldColor);
  const double middle = box.centre().y;
  item.icon.draw({kIconX, middle}, std::holds_alternative<CoinPack>(item.product) ? kPackIconSide : kIconSide);

  const double price_right = box.right() - kPriceInset;
  // In a box 720 wide at x 0 the price ends at 675. If it is 60 wide, the label must end at 599,
  // and one that starts at 120 gets 479.
  const double label_right = price_right - text_width(item.price, core::f_chat_bold) - kPriceGap;
  const Vec2 label_left = draw_quantity(item, {kTextX, middle});
  draw_label(item, label_left, label_right - label_left.x);
  draw_text(item.badge, {kTextX, box.y + box.h * kBadgeHeightShare},
            {.font = core::f_chat_bold, .color = core::color_fang, .anchor = Anchor::left, .scale = kBadgeScale});
  draw_text(item.price, {price_right, middle}, {.font = core::f_chat_bold, .anchor = Anchor::right});
  draw_line_under(box);
}

}  // namespace economy
