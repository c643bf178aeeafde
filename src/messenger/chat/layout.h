#pragma once

#include "core/display.h"
#include "core/fonts.h"
#include "runtime/color.h"
#include "runtime/text.h"

// The measures of an open chat, in view pixels.
namespace messenger {

inline constexpr double kBubbleRadius = 29;
// Inside a text bubble, round a picture, and inside a file card.
inline constexpr runtime::Vec2 kTextMargin{24, 15};
inline constexpr runtime::Vec2 kPhotoMargin{5, 5};
inline constexpr runtime::Vec2 kFileMargin{25, 20};
inline constexpr double kFileIconSize = 75;

// From the edge of the screen to an avatar or a player's bubble.
inline constexpr double kPaddingHorizontal = 25;
inline constexpr double kPaddingBetweenMessages = 14;
inline constexpr double kPaddingBetweenSenders = 40;
// The room for "Delivered" under a player's bubble.
inline constexpr double kStatusLineHeight = 33;

inline constexpr double kAnswerSpaceBorder = 20;
inline constexpr double kAnswerSpaceHeight = 250;

inline constexpr runtime::Color kSilver = runtime::color_hex(0xA9ADB5);

inline double message_max_width() { return 360 * core::scale_factor(); }
inline double answer_message_max_width() { return 400 * core::scale_factor(); }
inline double photo_width() { return 286 * core::scale_factor(); }
inline double group_message_width() { return 340 * core::scale_factor(); }
// Also the height of a bubble of one line.
inline double avatar_size() { return 2 * kTextMargin.y + runtime::line_height(core::f_chat); }
inline double character_bubble_left() { return 2 * kPaddingHorizontal + avatar_size(); }

// Between the header and the answer area.
inline runtime::Rect list_area() {
  const double bottom = core::view_h() - kAnswerSpaceBorder - kAnswerSpaceHeight - core::screen_shift_bottom();
  return runtime::Rect::corners({0, 100 + core::screen_shift_top()}, {core::view_w(), bottom});
}
// Where the answers are centred.
inline runtime::Rect answer_space() {
  return {0, list_area().bottom() + kAnswerSpaceBorder, core::view_w(), kAnswerSpaceHeight};
}
// The top of a box of this height in the middle of the answer space.
inline double chat_answers_calc_y(double height) { return answer_space().centre().y - height / 2; }

}  // namespace messenger
