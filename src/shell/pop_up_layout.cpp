/*
 * Draws a pop-up window in a given pose, finds the button under a point, and reports the height
 * that the content needs. draw_pop_up paints the box, lets a ContentPainter work its way down
 * through the caption and the body, and then paints the buttons on top. The body is laid out from
 * the top edge and the buttons from the bottom edge, so the height of the box has no effect on the
 * reported one. Drawing and hit testing share choice_box, which keeps the picture and the touch
 * areas the same.
 */
#include "shell/pop_up_layout.h"

#include <algorithm>

#include "core/display.h"
#include "core/fonts.h"
#include "core/palette.h"
#include "runtime/draw.h"
#include "runtime/text.h"

namespace shell {
using namespace runtime;

namespace {

constexpr double kWideWidth = 512;
constexpr double kNarrowWidth = 384;
constexpr double kCornerRadius = 29;
constexpr double kTextMargins = 50;
constexpr double kTopPadding = 30;
constexpr double kHeaderGap = 25;
constexpr double kBodyGap = 30;
constexpr double kLineSpacing = 20;
constexpr double kPlainBodyLift = 10;
constexpr double kPainterGap = 25;
constexpr double kImageSize = 76;
constexpr double kImageLabelGap = 10;
// The images of a row stand this much closer than an even spread.
constexpr double kImageCrowding = 30;
constexpr double kButtonHeight = 70;
constexpr double kButtonTextMargins = 24;
constexpr double kRuleWidth = 1.5;
constexpr Color kRuleColor = color_hex(0xE6E6E6);
// Between a window cut to the screen and the screen's edge, or its notch or home bar.
constexpr double kScreenMargin = 30;
constexpr double kScrollBarWidth = 5;
constexpr double kScrollBarInset = 8;
constexpr Color kScrollBarColor = color_hex(0xC4C4C4);

int choice_count(const PopUp& content) { return static_cast<int>(content.choices.size()); }

// Stacked buttons end at the bottom edge with the first on top: of three, index 0 starts 210 above
// that edge and index 2 starts 70 above it. Side by side they share the width evenly. The count
// must not be zero there, as the width is divided by it.
Rect choice_box(const PopUp& content, Rect box, int index) {
  const int count = choice_count(content);
  if (content.layout == ChoiceLayout::stacked) {
    return {box.x, box.bottom() - kButtonHeight * (count - index), box.w, kButtonHeight};
  }
  return {box.x + index * box.w / count, box.bottom() - kButtonHeight, box.w / count, kButtonHeight};
}

// The room reserved for the captions, not the 70 pixels that a button covers. Side by side, one
// line is reserved even without choices; stacked, no choices reserve nothing.
double choices_height(const PopUp& content) {
  const double line = line_height(core::f_pop_up_body_bold);
  return content.layout == ChoiceLayout::stacked ? (line + kLineSpacing) * choice_count(content) : line;
}

// Where a scrolled body shows: clear of the caption, yet high enough for the first line of a plain body, and above
// the buttons and the space kept for them.
Rect body_view(const PopUp& content, Rect box, double caption_bottom) {
  const double top = caption_bottom + kPlainBodyLift;
  double bottom = box.bottom() - choices_height(content) - kLineSpacing;
  // Buttons can reach higher than the reserved room. Button 0 is the highest in both layouts, so
  // its top is the limit.
  if (choice_count(content) > 0) bottom = std::min(bottom, choice_box(content, box, 0).y);
  // If the caption and the buttons leave no room, the view gets a height of zero rather than a
  // negative one.
  return Rect::corners({box.x, top}, {box.right(), std::max(top, bottom)});
}

// A rule under the caption, where the body goes, and a bar that tells how much of the body is in sight.
void draw_scroll_marks(Rect view, const BodyScroll& scroll, double alpha) {
  draw_rect({view.x, view.y, view.w, kRuleWidth}, {kRuleColor, alpha});
  // The bar is to the view as the view is to the whole body. A view of 300 with a range of 100
  // gives 300 * 300 / 400 = 225. At an offset of 50 the bar stands 75 * 50 / 100 = 37.5 down, and
  // at 100 it touches the bottom of the view. The range must be above zero, because the position
  // is divided by it.
  const double bar_height = view.h * view.h / (view.h + scroll.range);
  const double bar_top = view.y + (view.h - bar_height) * scroll.offset / scroll.range;
  draw_rounded_rect({view.right() - kScrollBarInset - kScrollBarWidth, bar_top, kScrollBarWidth, bar_height},
                    kScrollBarWidth / 2, {kScrollBarColor, alpha});
}

// Lays the content out from the top of the box downwards. Only sizes follow the window's scale, distances do not.
class ContentPainter {
 public:
  ContentPainter(const PopUp& content, const PopUpPose& pose)
      : content_(content), pose_(pose), width_(pop_up_static_width(content)), y_(pose.box.y + kTopPadding) {}

  // Returns the distance from the top of the box to the end of the body, as if nothing were scrolled.
  double draw_header_and_body() {
    y_ += draw_wrapped({content_.header, content_.header_size, Weight::bold}, y_);
    const double caption_bottom = y_;
    y_ += kHeaderGap;
    if (!pose_.body_scroll) {
      draw_body();
      return y_ - pose_.box.y;
    }
    const Rect view = body_view(content_, pose_.box, caption_bottom);
    y_ -= pose_.body_scroll->offset;
    {
      // The clip lives only as long as this block, so it applies to the body and not to the marks
      // drawn afterwards.
      const Clip clip(view);
      draw_body();
    }
    draw_scroll_marks(view, *pose_.body_scroll, pose_.alpha);
    // Adding the offset back undoes the shift made before drawing, so scrolling does not change
    // the result.
    return y_ + pose_.body_scroll->offset - pose_.box.y;
  }

 private:
  void draw_body() {
    if (const auto* text = std::get_if<std::string>(&content_.body)) {
      // The lift moves the text but not y_. The text starts 15 below the caption instead of 25,
      // while the height is counted as if it started at 25.
      y_ += draw_wrapped({*text}, y_ - kPlainBodyLift);
    } else {
      for (const PopUpRow& row : std::get<PopUpRows>(content_.body)) draw_row(row);
    }
  }

  double middle() const { return pose_.box.centre().x; }

  // Returns the height of the text.
  double draw_centred(const std::string& text, Vec2 top, Font font, double wrap, double size) const {
    draw_text(text, top,
              {.font = font, .alpha = pose_.alpha, .anchor = Anchor::top, .wrap = wrap, .scale = pose_.scale * size});
    return text_height(text, font, wrap) * size;
  }

  double draw_wrapped(const PopUpText& text, double top) const {
    // The wrap width is measured before the size factor applies, hence the division. Large text in
    // a wide window wraps at 512 / 1.35 - 50, about 329, which is about 445 once drawn. The static
    // width keeps the line breaks the same while the window is being scaled.
    const double size = text_get_scale(text.size);
    const Font font = text.weight == Weight::bold ? core::f_pop_up_body_bold : core::f_pop_up_body;
    return draw_centred(text.text, {middle(), top}, font, width_ / size - kTextMargins, size);
  }

  void draw_row(const PopUpRow& row) {
    if (const auto* elements = std::get_if<PopUpElements>(&row)) {
      draw_elements(*elements);
      return;
    }
    if (std::holds_alternative<PopUpDivider>(row)) {
      draw_rect({pose_.box.x, y_, pose_.box.w, kRuleWidth}, {kRuleColor, pose_.alpha});
    }
    // A divider and a space take the same step; the divider has drawn its rule at the top of it.
    y_ += kLineSpacing;
  }

  // Texts move y_ down at once. Images and painters leave it alone, and only the tallest of them
  // is added after the loop, so a text that follows an image in the same row starts level with
  // that image. An empty row takes no height.
  void draw_elements(const PopUpElements& elements) {
    const int count = static_cast<int>(elements.size());
    double row_height = 0;
    for (int place = 0; const PopUpElement& element : elements) {
      if (const auto* text = std::get_if<PopUpText>(&element)) {
        // Takes back the spacing that the text before it left below itself.
        if (text->is_tight) y_ -= kLineSpacing;
        y_ += draw_wrapped(*text, y_) + kLineSpacing;
      } else if (const auto* image = std::get_if<PopUpImage>(&element)) {
        row_height = std::max(row_height, draw_image(*image, place, count));
      } else {
        const PopUpCanvas canvas{{middle(), y_}, pose_.scale, pose_.alpha, width_};
        row_height = std::max(row_height, std::get<PopUpPainter>(element)(canvas) + kPainterGap);
      }
      ++place;
    }
    y_ += row_height;
  }

  double draw_image(const PopUpImage& image, int place, int count) const {
    // An image without a sprite draws no label either and adds no height, but its place in the row
    // stays empty.
    if (!sprite_named(image.sprite.name())) return 0;
    const double column = width_ / count;
    // Places are counted from the middle of the row. Two images in a wide window have columns of
    // 256, less 30 is 226, so they stand 113 to the left and right of the middle.
    const double x = middle() + (place - (count - 1) / 2.0) * (column - kImageCrowding);
    const double side = kImageSize * image.scale * pose_.scale;
    draw_sprite_stretched(image.sprite, {x - side / 2, y_ + image.shift_y, side, side},
                          {.frame = image.frame, .color = image.color, .alpha = pose_.alpha});
    // The image's own scale and shift are left out, so the labels of a row start at one height.
    const Vec2 label_top{x, y_ + kImageSize + kImageLabelGap};
    const double label_height = draw_centred(image.label, label_top, core::f_pop_up_body, column - kTextMargins, 1);
    return kImageSize * image.scale + label_height + 2 * kLineSpacing;
  }

  // Both are references, so the painter must not outlive the content and the pose it was given.
  const PopUp& content_;
  const PopUpPose& pose_;
  double width_;
  // The top of whatever is drawn next, in the coordinates of the box. It advances by heights
  // without the window's scale.
  double y_;
};

// A pressed button's fill follows the corners of the box that it touches.
Corners choice_corners(const PopUp& content, int index, double radius) {
  // A single choice is both first and last and so gets both bottom corners. Of stacked choices
  // only the last touches the bottom edge, and it takes both.
  const bool is_last = index == choice_count(content) - 1;
  const bool is_leftmost = content.layout == ChoiceLayout::stacked ? is_last : index == 0;
  return {0, 0, is_last ? radius : 0, is_leftmost ? radius : 0};
}

void draw_choice(const PopUp& content, const PopUpPose& pose, int index) {
  const PopUpChoice& choice = content.choices[static_cast<std::size_t>(index)];
  const Rect button = choice_box(content, pose.box, index);
  const Paint rule{kRuleColor, pose.alpha};
  if (pose.pressed_choice == index) {
    draw_rounded_rect(button, choice_corners(content, index, kCornerRadius * pose.scale), rule);
  }
  draw_rect({button.x, button.y, button.w, kRuleWidth}, rule);
  // Separates neighbours that stand side by side. Stacked buttons all start at the left edge of
  // the box and get no such rule.
  if (button.x > pose.box.x) draw_rect({button.x, button.y, kRuleWidth, button.h}, rule);

  const Font font = choice.weight == Weight::bold ? core::f_pop_up_button_bold : core::f_pop_up_button;
  const int columns = content.layout == ChoiceLayout::stacked ? 1 : choice_count(content);
  // Fitted to the static width instead of the box, so the fit does not change while the window is
  // scaled. One of two buttons in a wide window has 512 / 2 - 24 = 232 for its caption.
  const double fit = scale_to_fit(choice.text, font, pop_up_static_width(content) / columns - kButtonTextMargins);
  draw_text(choice.text, button.centre(),
            {.font = font,
             .color = core::color_fang,
             .alpha = pose.alpha,
             .anchor = Anchor::centre,
             .scale = pose.scale * fit});
}

}  // namespace

double pop_up_static_width(const PopUp& content) { return content.is_narrow ? kNarrowWidth : kWideWidth; }

// The window stands in the middle of the screen, so the larger of the two insets counts on both sides.
double pop_up_tallest_height() {
  // With insets of 40 and 20, the larger one makes 40 + 30 = 70 on each side, so the window may be
  // 140 less than the view.
  const double inset = std::max(core::screen_shift_top(), core::screen_shift_bottom()) + kScreenMargin;
  return core::view_h() - 2 * inset;
}

std::optional<int> pop_up_choice_at(const PopUp& content, Rect box, Vec2 point) {
  for (int index = 0; index < choice_count(content); ++index) {
    if (choice_box(content, box, index).contains(point)) return index;
  }
  return std::nullopt;
}

double draw_pop_up(const PopUp& content, const PopUpPose& pose) {
  draw_rounded_rect(pose.box, kCornerRadius * pose.scale, {kWhite, pose.alpha});
  const double body_end = ContentPainter(content, pose).draw_header_and_body();
  for (int index = 0; index < choice_count(content); ++index) draw_choice(content, pose, index);
  return body_end + kBodyGap + choices_height(content) + kLineSpacing;
}

}  // namespace shell
