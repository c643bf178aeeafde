/*
 * Draws a special offer inside a pop-up: a countdown if there is one, a row for each item, a
 * bracket along the rows and two prices beside it. The layout is worked out from the top down in
 * unscaled lengths, and on_screen() applies the scale and origin of the canvas at the moment of
 * drawing. So the parts keep their places relative to each other while the window changes size.
 */
#include "economy/offer_painter.h"

#include <vector>

#include "core/fonts.h"
#include "core/offers.h"
#include "core/timers.h"
#include "economy/icons.h"
#include "localisation/date_strings.h"
#include "localisation/interface_text.h"
#include "runtime/draw.h"
#include "runtime/text.h"
#include "services/products.h"

namespace economy {
using namespace runtime;
using localisation::language_interface_get_string;
using shell::PopUpCanvas;

namespace {

// Lengths are those of a window at rest, measured from the top centre of its body.
constexpr double kCountdownTop = -20;
constexpr double kCountdownGap = 20;
constexpr double kItemsTopWithoutCountdown = -10;
constexpr double kIconSide = 72;
constexpr double kIconInset = 16;
constexpr double kTextGap = 10;
constexpr double kItemGap = 32;
constexpr double kTextWrapDivisor = 2.3;
constexpr double kBracketX = 80;
constexpr double kBracketStroke = 16;
constexpr Color kBracketColor = color_hex(0xC0C0C0);
constexpr double kPriceOffset = 22;
constexpr double kPriceMargins = 20;
constexpr double kStrikeLength = 100;
constexpr double kLineWidth = 2;

constexpr int kCoinPackFrame = 2;

struct OfferItem {
  Icon icon;
  std::string text;
};

// Coins are listed whatever their amount, lives and boosters only above zero. So there are one to
// three rows, and the list is never empty.
std::vector<OfferItem> items_of(const SpecialOffer& offer) {
  std::vector<OfferItem> items{
      {{kCoinPacks, kCoinPackFrame}, language_interface_get_string("%special_offer_coins%", offer.coins)}};
  if (offer.endless_lives_hours > 0) {
    items.push_back({{kEndlessLifeIcon},
                     language_interface_get_string("%lives_shop_product_unlimited%", offer.endless_lives_hours)});
  }
  if (offer.color_hits > 0) {
    items.push_back({booster_icon(core::BoosterType::color_hit),
                     language_interface_get_string("%special_offer_boosters%", offer.color_hits)});
  }
  return items;
}

// Takes an unscaled offset; one that is already scaled would be scaled twice.
Vec2 on_screen(const PopUpCanvas& canvas, Vec2 offset) { return canvas.top_centre + offset * canvas.scale; }

void draw_stroke(const PopUpCanvas& canvas, Vec2 from, Vec2 to, Color color) {
  draw_line(on_screen(canvas, from), on_screen(canvas, to), {color, canvas.alpha}, kLineWidth * canvas.scale,
            Cap::round);
}

// Returns where the items start.
double draw_countdown(const PopUpCanvas& canvas) {
  const double scale = shell::text_get_scale(shell::TextSize::small);
  draw_text(localisation::countdown_hh_mm_ss(core::timers().special_offer_cooldown.get()),
            on_screen(canvas, {0, kCountdownTop}),
            {.font = core::f_chat_bold, .alpha = canvas.alpha, .anchor = Anchor::top, .scale = scale * canvas.scale});
  // Returned unscaled, like the other lengths. The top of -20 and the gap of 20 cancel out, so the
  // items start at the height of the text.
  return kCountdownTop + line_height(core::f_chat_bold) * scale + kCountdownGap;
}

void draw_item(const PopUpCanvas& canvas, const OfferItem& item, double top) {
  // At a static width of 400 the icon is centred at x -148 and the text starts at -102. Its wrap
  // of about 174 ends it near 72, short of the bracket at 80.
  const Vec2 centre{-canvas.static_width / 2 + kIconInset + kIconSide / 2, top + kIconSide / 2};
  item.icon.draw(on_screen(canvas, centre), kIconSide * canvas.scale, canvas.alpha);
  draw_text(item.text, on_screen(canvas, centre + Vec2(kIconSide / 2 + kTextGap, 0)),
            {.font = core::f_chat,
             .alpha = canvas.alpha,
             .anchor = Anchor::left,
             .wrap = canvas.static_width / kTextWrapDivisor,
             .scale = canvas.scale});
}

// The hooks point left, toward the items, from x 80 back to 64.
void draw_bracket(const PopUpCanvas& canvas, double top, double bottom) {
  draw_stroke(canvas, {kBracketX, top}, {kBracketX, bottom}, kBracketColor);
  for (const double y : {top, bottom}) {
    draw_stroke(canvas, {kBracketX - kBracketStroke, y}, {kBracketX, y}, kBracketColor);
  }
}

void draw_prices(const PopUpCanvas& canvas, const SpecialOffer& offer, double middle) {
  // The prices share the space to the right of the bracket. At a static width of 400 it is 120
  // wide and centred at x 140, and each price is fitted to a width of 100.
  const double column = canvas.static_width / 2 - kBracketX;
  const auto draw_price = [&](std::string_view product_id, Vec2 centre, Font font, Color color) {
    const std::string price = services::in_app_get_region_price(product_id);
    draw_text(price, on_screen(canvas, centre),
              {.font = font,
               .color = color,
               .alpha = canvas.alpha,
               .anchor = Anchor::centre,
               .scale = canvas.scale * scale_to_fit(price, font, column - kPriceMargins)});
  };
  const Vec2 old_centre{kBracketX + column / 2, middle - kPriceOffset};
  const Vec2 half_strike{kStrikeLength / 2, 0};
  draw_price(offer.compared_product_id, old_centre, core::f_chat, kBlack);
  // Drawn after the old price so that it lies over it. Its length is fixed and does not follow the
  // text.
  draw_stroke(canvas, old_centre - half_strike, old_centre + half_strike, kBlack);
  draw_price(offer.product_id, {old_centre.x, middle + kPriceOffset}, core::f_chat_bold, kSaleRed);
}

}  // namespace

double ui_pop_up_draw_offer(const PopUpCanvas& canvas, const SpecialOffer& offer) {
  // The last offer has no countdown, and its items start slightly above the top of the body.
  const double top = offer.level == core::kLastSpecialOffer ? kItemsTopWithoutCountdown : draw_countdown(canvas);
  double next_top = top;
  for (const OfferItem& item : items_of(offer)) {
    draw_item(canvas, item, next_top);
    next_top += kIconSide + kItemGap;
  }
  // Takes off the gap added after the last item. Two items starting at -10 end at -10 + 2 * 104 -
  // 32 = 166, so the prices lie around 78.
  const double bottom = next_top - kItemGap;
  draw_bracket(canvas, top, bottom);
  draw_prices(canvas, offer, (top + bottom) / 2);
  // Scaled, unlike the lengths above, so the caller gets the distance on the screen from the top
  // of the body.
  return bottom * canvas.scale;
}

}  // namespace economy
