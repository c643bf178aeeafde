#pragma once

#include "runtime/color.h"
#include "runtime/geometry.h"
#include "story/chat_message.h"

// How a message of each kind is measured and painted, as a bubble and as an offered answer.
namespace messenger {

runtime::Vec2 measure_bubble(const story::ChatMessage& message);
runtime::Vec2 measure_answer(const story::ChatMessage& message);

struct MessageColors {
  runtime::Color box;
  runtime::Color text;
  // Of a file card.
  runtime::Color icon_disc;
  runtime::Color icon;
  runtime::Color detail;
};

MessageColors bubble_colors(const story::ChatMessage& message);
// An offered answer's colours, turned into those of the player's bubble by an amount from 0 to 1.
MessageColors answer_colors(double amount_sent);

// The box is a measured size. A notice is centred on the screen, whatever the box's left edge.
void draw_message(const story::ChatMessage& message, runtime::Rect box, const MessageColors& colors, double alpha);
// The mark in the corner of a picture that says whether it is a photo or a video.
void draw_picture_badge(const story::ChatMessage& message, runtime::Rect box, double alpha);
// A small grey line in the middle of the screen: a notice, a date, "New messages".
void draw_notice(std::string_view text, double middle, double alpha = 1);

runtime::Rect picture_box(runtime::Rect bubble);
// Of its corners, as a share of its width.
inline constexpr double kPictureRadius = 0.11;
runtime::Vec2 file_icon_centre(runtime::Rect card);

}  // namespace messenger
