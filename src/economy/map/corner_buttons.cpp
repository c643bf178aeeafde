/*
 * Handles two buttons in one row at the top of the level map. The badge is worked out afresh from
 * the current offers at each step and draw, so it has no state here to keep in step. Stepping and
 * drawing use the same boxes and conditions, which keeps the touch areas on the pictures. A
 * release on the badge opens its shop or offer; a release on an active camera starts a rewarded
 * video.
 */
#include "economy/map/corner_buttons.h"

#include "core/display.h"
#include "core/fonts.h"
#include "core/offers.h"
#include "core/palette.h"
#include "core/timers.h"
#include "core/trusted_time.h"
#include "economy/icons.h"
#include "economy/level_progress.h"
#include "economy/shop/shop_sheet.h"
#include "economy/special_offers.h"
#include "localisation/date_strings.h"
#include "runtime/input.h"
#include "runtime/text.h"
#include "services/ads.h"
#include "services/purchases.h"
#include "shell/menu.h"
#include "shell/strips.h"

namespace economy {
using namespace runtime;

namespace {

constexpr double kDrop = 60;

constexpr Sprite kBadge{"s_ui_game_special_offer"};
constexpr double kBadgeInset = 5;
constexpr double kBadgeScale = 0.9;
constexpr double kBadgeHitHeight = 54;
constexpr Vec2 kBadgeTextOffset{-10, 3};
constexpr Vec2 kTimerOffset{15, 28.8};
constexpr Color kHeldBadge{230, 0, 0};

constexpr Sprite kCamera{"s_ui_game_camera_coins_for_ads"};
constexpr int kGroupsForCamera = 4;
constexpr double kCameraInset = 32;
constexpr double kCameraHitHeight = 60;
constexpr Color kInactiveCamera{192, 192, 192};
constexpr double kInactiveAlpha = 0.5;

// Text is a view and timer a pointer, so what they refer to must outlive the badge. The badge is
// meant to be used at once, not stored.
struct Badge {
  std::string_view text;
  const core::DeadlineTimer* timer;
  Action open;
};

// A promo shop goes before an offer.
std::optional<Badge> current_badge() {
  const core::Offers& offers = core::offers();
  if (offers.promo_shop_enabled) {
    const ShopType shop = promo_shop(*offers.promo_shop_enabled);
    return Badge{shop == ShopType::double_coins ? "200%" : "300%", &core::timers().promo_shop,
                 [shop] { shop_create(shop); }};
  }
  // With no offer number, 0 is looked up; a null result leaves the corner empty.
  const SpecialOffer* offer = special_offer_of(offers.special_offer_number.value_or(0));
  if (!offer) return std::nullopt;
  return Badge{offer->discount, &core::timers().special_offer_cooldown,
               [offer] { game_special_offer_show(offer->level, 0); }};
}

// The middle line of both buttons. It moves with the strips, so the touch boxes have to be
// computed from it anew rather than cached.
double row_y() { return shell::menu_top_height() + kDrop + shell::strips_shift(); }

// Laid out from the right edge of the view inwards. The width follows the scaled sprite, but the
// height is a fixed touch height centred on the row.
Rect badge_box() {
  const double width = sprite_size(kBadge).x * kBadgeScale;
  return {core::view_w() - kBadgeInset - width, row_y() - kBadgeHitHeight / 2, width, kBadgeHitHeight};
}

Rect camera_box() { return {kCameraInset, row_y() - kCameraHitHeight / 2, sprite_size(kCamera).x, kCameraHitHeight}; }

// Offered only from four unlocked groups on, to players who have not paid, and while no cooldown
// timer exists.
bool is_camera_shown() {
  return level_progress().number_of_unlocked_groups >= kGroupsForCamera && !services::in_app_is_paying_player() &&
         !core::timers().camera_ads_cooldown.exists();
}

// A camera that is shown can still be inactive: it is drawn grey and ignores taps until the time
// is trusted and an ad has loaded.
bool is_camera_active() { return core::time_is_correct() && services::is_ads_loaded(); }

void draw_badge(const Badge& badge, bool is_held) {
  const Rect box = badge_box();
  draw_sprite(kBadge, {box.right(), row_y()}, {.scale = kBadgeScale, .color = is_held ? kHeldBadge : kSaleRed});
  draw_text(badge.text, box.centre() + kBadgeTextOffset,
            {.font = core::f_chat_bold, .color = kWhite, .anchor = Anchor::centre});
  // Without a timer the badge still shows and can be tapped; only the countdown is left out.
  if (!badge.timer->exists()) return;
  draw_text(localisation::countdown_hh_mm_ss(badge.timer->get()), Vec2(box.x, row_y()) + kTimerOffset,
            {.font = core::f_text_regular_small});
}

void draw_camera(bool is_held) {
  const SpriteStyle active{.color = is_held ? core::color_fang_dark : core::color_fang};
  const SpriteStyle inactive{.color = kInactiveCamera, .alpha = kInactiveAlpha};
  draw_sprite(kCamera, {kCameraInset, row_y()}, is_camera_active() ? active : inactive);
}

}  // namespace

// Unlike the drawing, this takes no input flag and acts on any release over a button, so the
// caller must skip it while the map should not react.
void step_corner_buttons() {
  if (!pointer().is_released) return;
  const Vec2 finger = pointer().position;
  if (const auto badge = current_badge(); badge && badge_box().contains(finger)) badge->open();
  if (is_camera_shown() && is_camera_active() && camera_box().contains(finger)) {
    services::ads_show_video(services::AdsType::map_coin);
  }
}

void draw_corner_buttons(bool takes_input) {
  // Without input a finger resting on a button must not darken it.
  const auto is_held = [=](Rect box) { return takes_input && pointer().is_held && box.contains(pointer().position); };
  if (const auto badge = current_badge()) draw_badge(*badge, is_held(badge_box()));
  if (is_camera_shown()) draw_camera(is_held(camera_box()));
}

}  // namespace economy
