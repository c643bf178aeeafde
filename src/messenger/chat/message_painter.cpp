/*
 * Measures messages and paints them into boxes of the measured size. Measuring and painting have
 * to use the same fonts, scales, margins and wrap widths, since painting does not check that the
 * content fits its box. Bubbles and offered answers share the painters and differ in their
 * measured size and in their colours, which the caller passes in. The switch over the kind of
 * message in measure_bubble and the one in draw_message must therefore change together.
 */
#include "messenger/chat/message_painter.h"

#include <algorithm>

#include "core/palette.h"
#include "messenger/chat/layout.h"
#include "runtime/draw.h"

namespace messenger {

using namespace runtime;
using story::ChatMessage;
using story::MessageKind;

namespace {

constexpr Sprite kFileIcon{"s_chat_file_icon"};
constexpr Sprite kPhotoBadge{"s_chat_badge_photo"};
constexpr Sprite kVideoBadge{"s_chat_badge_video"};

constexpr double kNoticeScale = 0.7;
constexpr double kFileNameScale = 0.8;
constexpr double kFileSizeScale = 0.7;
constexpr double kFileIconScale = 0.69;
constexpr double kFileNameMiddle = 44;
constexpr double kFileSizeMiddle = 75;
constexpr double kFileAnswerExtra = 4;
constexpr double kPictureAnswerHeight = kAnswerSpaceHeight - 3 * kPhotoMargin.y;
// Lets a text that is drawn in its own measured width break as it did when measured.
constexpr double kWrapSlack = 0.01;

// The height is at least one line, so even an empty text gives a bubble as high as an avatar.
Vec2 text_box(const std::string& text, double wrap) {
  const Vec2 size = text_size(text, core::f_chat, wrap);
  return Vec2(size.x, std::max(size.y, line_height(core::f_chat))) + kTextMargin * 2;
}

// A long name shrinks: the card has room for one line.
double file_name_scale(const std::string& name) {
  return std::min(kFileNameScale, scale_to_fit(name, core::f_chat_bold, group_message_width()));
}

// The three margins across lie left of the icon, between icon and text, and right of the text. If
// the wider of the two texts takes 200, the card is 75 + 75 + 200 = 350 wide; its height is fixed
// at 75 + 40 = 115.
Vec2 file_card(const ChatMessage& message) {
  const double name_width = text_width(message.text, core::f_chat_bold) * file_name_scale(message.text);
  const double size_width = text_width(message.file_size, core::f_chat) * kFileSizeScale;
  return {kFileIconSize + 3 * kFileMargin.x + std::max(name_width, size_width), kFileIconSize + 2 * kFileMargin.y};
}

void draw_file_card(const ChatMessage& message, Rect box, const MessageColors& colors, double alpha) {
  draw_rounded_rect(box, kBubbleRadius, {colors.box, alpha});
  draw_disc(file_icon_centre(box), kFileIconSize / 2, {colors.icon_disc, alpha});
  draw_sprite(kFileIcon, file_icon_centre(box), {.scale = kFileIconScale, .color = colors.icon, .alpha = alpha});
  // The text starts 125 from the left edge of the card, past two margins and the icon.
  const double left = box.x + 2 * kFileMargin.x + kFileIconSize;
  draw_text(message.text, {left, box.y + kFileNameMiddle},
            {.font = core::f_chat_bold,
             .color = colors.text,
             .alpha = alpha,
             .anchor = Anchor::left,
             .scale = file_name_scale(message.text)});
  draw_text(
      message.file_size, {left, box.y + kFileSizeMiddle},
      {.font = core::f_chat, .color = colors.detail, .alpha = alpha, .anchor = Anchor::left, .scale = kFileSizeScale});
}

void draw_text_bubble(const ChatMessage& message, Rect box, const MessageColors& colors, double alpha) {
  draw_rounded_rect(box, kBubbleRadius, {colors.box, alpha});
  // The wrap width comes from the box and not from a fixed maximum, because bubbles and answers
  // are measured with different ones.
  draw_text(
      message.text, box.position() + kTextMargin,
      {.font = core::f_chat, .color = colors.text, .alpha = alpha, .wrap = box.w - 2 * kTextMargin.x + kWrapSlack});
}

}  // namespace

Vec2 measure_bubble(const ChatMessage& message) {
  switch (message.kind) {
    case MessageKind::text: return text_box(message.text, message_max_width());
    case MessageKind::file: return file_card(message);
    case MessageKind::group_notice:
      // The text is wrapped at full size and scaled afterwards, with the same width and scale as
      // in draw_notice.
      return text_size(message.text, core::f_chat_bold, group_message_width()) * kNoticeScale + kTextMargin * 2;
    case MessageKind::photo:
    case MessageKind::video: {
      const Vec2 picture = sprite_size(message.picture);
      // Fits the picture to the photo width and keeps its shape. At a scale factor of 1, a picture
      // of 572 by 400 becomes 286 by 200, and the bubble 296 by 210. The width of the sprite is a
      // divisor and must not be zero.
      return picture * (photo_width() / picture.x) + kPhotoMargin * 2;
    }
    case MessageKind::pause: break;
  }
  return {};
}

Vec2 measure_answer(const ChatMessage& message) {
  const Vec2 bubble = measure_bubble(message);
  if (message.kind == MessageKind::file) return {bubble.x + kFileAnswerExtra, bubble.y};
  // A picture answer fills the height of the answer space, whatever its shape.
  if (message.is_picture()) return bubble * (kPictureAnswerHeight / bubble.y);
  return text_box(message.text, answer_message_max_width());
}

// A file card has the sent colours whoever sends it. The other messages of a character get only
// box and text colours, which is enough because the icon and detail colours are read for file
// cards alone.
MessageColors bubble_colors(const ChatMessage& message) {
  if (!message.is_player() && message.kind != MessageKind::file) {
    return {.box = core::color_chat_msg_bg_bot.current(), .text = core::color_chat_msg_text_bot.current()};
  }
  return answer_colors(1);
}

// At 1 these are exactly the colours of the player's bubble, since bubble_colors calls this too,
// so a sent answer can become a bubble without a jump in colour.
MessageColors answer_colors(double amount_sent) {
  return {.box = mix(kWhite, core::color_chat_msg_bg_player.current(), amount_sent),
          .text = mix(core::color_black, core::color_chat_msg_text_player.current(), amount_sent),
          .icon_disc = mix(core::color_light_fang, kWhite, amount_sent),
          .icon = mix(kWhite, core::color_fang, amount_sent),
          .detail = mix(core::color_black, core::color_light_gray, amount_sent)};
}

void draw_message(const ChatMessage& message, Rect box, const MessageColors& colors, double alpha) {
  if (alpha <= 0) return;
  switch (message.kind) {
    case MessageKind::text: return draw_text_bubble(message, box, colors, alpha);
    case MessageKind::file: return draw_file_card(message, box, colors, alpha);
    case MessageKind::group_notice: return draw_notice(message.text, box.centre().y, alpha);
    case MessageKind::photo:
    case MessageKind::video:
      // The corner radius follows the width of the picture without its margin: 286 wide gives
      // about 31.
      return draw_sprite_stretched(message.picture, picture_box(box),
                                   {.alpha = alpha, .corner_radius = kPictureRadius * picture_box(box).w});
    case MessageKind::pause: return;
  }
}

// Not part of draw_message, so the caller adds it. The point lies 10 in from the lower right
// corner of the picture: for a bubble of 296 by 210 at 0, 0 it is 281, 195.
void draw_picture_badge(const ChatMessage& message, Rect box, double alpha) {
  const Rect picture = picture_box(box);
  draw_sprite(message.kind == MessageKind::video ? kVideoBadge : kPhotoBadge,
              picture.position() + picture.size() - kPhotoMargin * 2, {.alpha = alpha});
}

void draw_notice(std::string_view text, double middle, double alpha) {
  draw_text(text, {core::view_w() / 2, middle},
            {.font = core::f_chat_bold,
             .color = core::color_gray,
             .alpha = alpha,
             .anchor = Anchor::centre,
             .wrap = group_message_width(),
             .scale = kNoticeScale});
}

// Takes off the margin that measure_bubble added, so the two must stay in step.
Rect picture_box(Rect bubble) { return {bubble.position() + kPhotoMargin, bubble.size() - kPhotoMargin * 2}; }

// This is 62.5, 57.5 from the corner of the card, which is half its height of 115.
Vec2 file_icon_centre(Rect card) { return card.position() + kFileMargin + Vec2(kFileIconSize, kFileIconSize) / 2; }

}  // namespace messenger
