/*
 * Draws the row of a found person: a band with thin edges, the avatar with a status dot, the name
 * over a hint, and an add icon if the chat is new. Everything is placed from the row's top and
 * multiplied by one shared alpha, so the row fades as a whole. The band is computed separately
 * because the screen also tests taps against it.
 */
#include "messenger/contacts/contact_row.h"

#include "core/display.h"
#include "core/fonts.h"
#include "core/palette.h"
#include "localisation/interface_text.h"
#include "messenger/rooms/chat_rooms.h"
#include "runtime/draw.h"
#include "runtime/text.h"
#include "shell/painters.h"

namespace messenger {
using namespace runtime;

namespace {

constexpr Sprite kAddIcon{"s_ui_add_contact"};
constexpr Color kBandColor = color_hex(0xFAFAFC);

constexpr double kAvatarSize = 110;
constexpr double kBandPadding = 15;
constexpr double kSideMargin = 25;
constexpr double kTextLeft = kSideMargin + kAvatarSize + 22;
constexpr double kIconRoom = 100;
constexpr double kHintScale = 0.85;
constexpr double kHintGap = 4;

constexpr double kStatusRadius = 20;
// Towards the lower right.
constexpr double kStatusAngle = -45;
constexpr double kNewDotShare = 0.6;
constexpr double kAddedDotShare = 0.7;

void draw_avatar(std::string_view tab_name, Rect box, const ContactRowLook& look) {
  shell::ui_draw_avatar(chat_room_get_avatar(tab_name), box, kWhite, look.alpha);
  // The dot's centre lies on the avatar's rim, 55 from the middle, which is about 39 to the right
  // and 39 down.
  const Vec2 status = box.centre() + polar(box.w / 2, kStatusAngle);
  // Larger than the coloured disc drawn over it, 20 against 14 or 12, so a white ring remains.
  draw_disc(status, kStatusRadius, {kWhite, look.alpha});
  if (look.is_already_added) {
    draw_disc(status, kStatusRadius * kAddedDotShare, {core::color_gray, look.alpha});
  } else {
    draw_disc(status, kStatusRadius * kNewDotShare, {core::color_green, look.alpha});
  }
}

void draw_texts(std::string_view tab_name, double middle, const ContactRowLook& look) {
  const double width = core::view_w() - kTextLeft - kIconRoom;
  const std::string name = chat_room_get_name(tab_name);
  const std::string hint = localisation::language_interface_get_string(
      look.is_already_added ? "%add_contact_already_added%" : "%add_contact_start_dialog%");
  // Wrapping is measured before the scale applies: a width of 425 wraps at 500 and is drawn 425
  // wide.
  const double wrap = width / kHintScale;
  const double name_height = line_height(core::f_chat_bold) + kHintGap;
  // Centres name and hint as one block, however many lines the hint wraps to. The name counts as a
  // full line even when it is shrunk to fit.
  const double top = middle - (name_height + text_height(hint, core::f_chat, wrap) * kHintScale) / 2;
  draw_text(name, {kTextLeft, top},
            {.font = core::f_chat_bold, .alpha = look.alpha, .scale = scale_to_fit(name, core::f_chat_bold, width)});
  draw_text(hint, {kTextLeft, top + name_height},
            {.font = core::f_chat, .color = core::color_gray, .alpha = look.alpha, .wrap = wrap, .scale = kHintScale});
}

}  // namespace

Rect contact_result_band(double row_top) {
  // The padding goes on both sides: a row at 400 gives a band from 385 to 525.
  return {0, row_top - kBandPadding, core::view_w(), kAvatarSize + 2 * kBandPadding};
}

void contact_draw_result(std::string_view tab_name, double row_top, const ContactRowLook& look) {
  const Rect band = contact_result_band(row_top);
  draw_rect(band, {look.is_highlighted ? core::color_light_gray2 : kBandColor, look.alpha});
  for (const double edge : {band.y, band.bottom()}) {
    draw_rect({0, edge, band.w, 1}, {core::color_light_gray, look.alpha});
  }
  draw_avatar(tab_name, {kSideMargin, row_top, kAvatarSize, kAvatarSize}, look);
  draw_texts(tab_name, band.centre().y, look);
  if (look.is_already_added) return;
  // Centred in the strip that draw_texts leaves free at the right.
  draw_sprite(kAddIcon, {band.right() - kIconRoom / 2, band.centre().y},
              {.color = core::color_fang, .alpha = look.alpha});
}

}  // namespace messenger
