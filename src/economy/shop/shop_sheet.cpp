/*
 * Runs the shop sheet from opening to closing: it slides up, lists its catalogue, follows the
 * finger over the rows and hands a tapped row to shop_handle_tap. The layout hangs on bottom_,
 * which the tween moves: top(), the row boxes and the hit test are derived from it, so drawing and
 * input agree during the slide. Closing plays the same tween backwards, and the object destroys
 * itself when that ends.
 */
#include "economy/shop/shop_sheet.h"

#include <algorithm>
#include <utility>

#include "core/display.h"
#include "core/fonts.h"
#include "core/online.h"
#include "core/palette.h"
#include "core/sounds.h"
#include "economy/shop/purchases.h"
#include "economy/shop/shop_row.h"
#include "localisation/interface_text.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/text.h"
#include "runtime/view.h"
#include "runtime/world.h"
#include "services/purchases.h"
#include "shell/back_button.h"
#include "shell/menu.h"
#include "shell/pop_up.h"

namespace economy {
using namespace runtime;
using shell::kHeaderHeight;

namespace {

constexpr double kRowHeight = 120;
constexpr double kFooterHeight = 40;
constexpr double kSlideSeconds = 0.6;
constexpr double kSoundDelay = 0.15;
constexpr double kVeilAlpha = 0.3;
constexpr double kTitleWidth = 300;
constexpr double kTitleGap = 12;
// Where the close button's label ends.
constexpr double kCloseInset = 50;
constexpr Color kHeaderColor{247, 247, 247};

constexpr std::string_view kCloseLabel = "%shop_close%";

// False when there is no such bar at all, so the header shows the coins only where a bar exists
// but is hidden.
bool is_phone_top_bar_hidden() {
  const auto* frame = find<shell::o_menu_top_and_bottom>();
  return frame && !frame->visible;
}

// A long word for "Close" leaves the title less room.
double title_width() {
  const double close_width = text_width(localisation::language_interface_get_string(kCloseLabel), core::f_chat_bold);
  // The title is centred, so the room for the button is taken off on both sides. In a view 480
  // wide with a label of 80 that leaves 480 - 2 * (50 + 80 + 12) = 196, less than the usual 300.
  return std::min(kTitleWidth, core::view_w() - 2 * (kCloseInset + close_width + kTitleGap));
}

}  // namespace

void shop_create(ShopType type, const Object* except) {
  if (shell::is_pop_up_showed(except, shell::pop_up_running_choice())) return;
  if (!core::is_device_online() || !services::in_app_is_connected()) return;
  create<o_menu_shop>(o_menu_shop::kDepth, type);
}

void o_menu_shop::on_create() {
  // Must come before height() is used, which counts the catalogue's rows: three of them make 360,
  // plus header and footer.
  catalogue_ = shop_catalogue(type_);
  header_buttons_.right = {
      .label = std::string(kCloseLabel), .tint = shell::HeaderTint::accent, .action = {*this, &o_menu_shop::close}};
  // One full height below the view puts top() exactly at the view's lower edge, so the sheet
  // starts just out of sight.
  bottom_ = core::view_h() + height();
  move_tween_ =
      tween(*this, bottom_, core::view_h() - core::screen_shift_bottom(), kSlideSeconds, {Ease::quart_in_out});
  core::sound_arr_play(core::Sfx::ui_shop_appear, kSoundDelay);
}

void o_menu_shop::close() {
  selected_product_.reset();
  // close() may be called again while the sheet slides shut; a second reverse would send it up
  // again.
  if (!move_tween_.is_reversed()) move_tween_.reverse();
}

void o_menu_shop::on_step() {
  // A closing sheet handles no input and waits for the end of its slide to go away.
  if (move_tween_.is_reversed()) {
    if (move_tween_.is_finished()) destroy();
    return;
  }
  shell::ui_header_button_step(header_buttons_, *this, top());
  step_rows();
  // A press above the sheet counts only after the slide has ended, so one made while it is still
  // rising does not close it.
  const bool is_pressed_above = move_tween_.is_finished() && pointer().is_pressed && pointer().position.y < top();
  if (is_pressed_above || shell::is_back_button_pressed(*this)) close();
}

void o_menu_shop::step_rows() {
  // The sheet is itself a modal, so it leaves itself out of the question; a pop-up above it blocks
  // the rows.
  const bool takes_input = !shell::is_pop_up_showed(this);
  const auto held_row = takes_input && pointer().is_held ? row_at(pointer().position.y) : std::nullopt;
  // A tap belongs to the row held in the step before, since the finger may no longer count as held
  // at its release. A finger that slid off the rows first leaves nothing selected and buys
  // nothing.
  const auto last_held_row = std::exchange(selected_product_, held_row);
  if (takes_input && pointer().is_released && last_held_row) {
    shop_handle_tap(*this, catalogue_.list_of_products[*last_held_row]);
  }
}

double o_menu_shop::height() const {
  return kHeaderHeight + static_cast<double>(catalogue_.list_of_products.size()) * kRowHeight + kFooterHeight;
}

Rect o_menu_shop::row_box(std::size_t row) const {
  return {0, top() + kHeaderHeight + static_cast<double>(row) * kRowHeight, core::view_w(), kRowHeight};
}

std::optional<std::size_t> o_menu_shop::row_at(double y) const {
  const double rows_down = (y - row_box(0).y) / kRowHeight;
  // Tested before the cast, because a negative number cannot be converted to an unsigned index.
  // With three rows, 250 below the first row's top gives 2.08 and so row 2, while 360 gives 3 and
  // no row.
  if (rows_down <= 0 || rows_down >= static_cast<double>(catalogue_.list_of_products.size())) return std::nullopt;
  return static_cast<std::size_t>(rows_down);
}

void o_menu_shop::on_draw() {
  draw_rect(view_rect(), {kBlack, kVeilAlpha * move_tween_.progress()});
  // With the sheet still wholly below the view, the veil is all there is to draw.
  if (top() >= core::view_h()) return;
  draw_rect(Rect::corners({0, top()}, view_size()), kWhite);
  draw_header();
  for (std::size_t row = 0; row < catalogue_.list_of_products.size(); ++row) {
    draw_shop_row(catalogue_.list_of_products[row], row_box(row), selected_product_ == row);
  }
}

void o_menu_shop::draw_header() const {
  const Rect band{0, top(), core::view_w(), kHeaderHeight};
  draw_rect(band, kHeaderColor);
  draw_line_under(band);
  if (is_phone_top_bar_hidden()) {
    draw_text("₵" + std::to_string(core::wallet().player_coins), {shell::kHeaderLeftInset, band.centre().y},
              {.font = core::f_chat_bold, .color = core::color_fang, .anchor = Anchor::left});
  }
  draw_text(localisation::language_interface_get_string(catalogue_.header), band.centre(),
            {.font = core::f_chat_bold, .anchor = Anchor::centre, .wrap = title_width()});
  shell::ui_header_button_draw(header_buttons_, top());
}

}  // namespace economy
