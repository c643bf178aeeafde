/*
 * Asks on a full-screen page whether ads may be personalised, stores the answer in the settings
 * and then shows a closing page. on_create() fetches the texts and lays out the question once;
 * on_step() finds the control under the pointer and acts on its release; on_draw() paints from the
 * same rectangles, so touch and picture agree. An answer moves the stage from question to accepted
 * or declined, and the OK button then destroys the object.
 */
#include "services/ad_consent.h"

#include "core/display.h"
#include "core/fonts.h"
#include "core/json_files.h"
#include "core/palette.h"
#include "localisation/interface_text.h"
#include "platform/config.h"
#include "platform/device.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/json.h"
#include "runtime/text.h"
#include "runtime/view.h"
#include "shell/painters.h"

namespace services {
namespace {

using namespace runtime;

constexpr std::string_view kConsentKey = "is_gdpr_allowed";

constexpr Font kFont = core::f_text_light;
constexpr double kMargin = 50;
constexpr double kHeaderHeight = 100;
constexpr double kShadowHeight = 6;
constexpr double kShadowAlpha = 0.4;
constexpr double kLineSpacing = 37;
constexpr double kButtonHeight = 90;
constexpr double kLargeScale = 1.1;
constexpr double kQuestionScale = 0.8;
constexpr double kLearnMoreScale = 0.9;
constexpr double kDisclaimerScale = 0.86;
constexpr double kAgeStatementGap = 30;
// Above the bottom inset.
constexpr double kYesTop = 308;
constexpr double kNoTop = 170;
constexpr double kDisclaimerBottom = 15;
// The capitals of the answer sit a little low, so they look centred in their band.
constexpr double kYesLabelDrop = 3;

double header_bottom() { return kHeaderHeight + core::screen_shift_top(); }
double page_bottom() { return view_size().y - core::screen_shift_bottom(); }
double column_width() { return view_size().x - 2 * kMargin; }
Vec2 body_position() { return {kMargin, header_bottom() + kMargin}; }
// Measured up from the bottom inset: with page_bottom() at 1200 the band runs from 1060 to 1150.
Rect ok_button() { return {0, page_bottom() - kMargin - kButtonHeight, view_size().x, kButtonHeight}; }

double paragraph_height(std::string_view text, double scale) {
  // Wrapping happens before scaling, so the width is divided by the scale and the height
  // multiplied by it. A column of 600 at scale 0.8 wraps at 750, which is 600 once drawn.
  return text_size(text, kFont, column_width() / scale, kLineSpacing).y * scale;
}

void draw_paragraph(std::string_view text, Vec2 position, double scale, Anchor anchor = Anchor::top_left) {
  // Wrap and line spacing must match paragraph_height(), or what is placed below a paragraph would
  // no longer fit it.
  draw_text(
      text, position,
      {.font = kFont, .anchor = anchor, .wrap = column_width() / scale, .line_spacing = kLineSpacing, .scale = scale});
}

Color accent(bool is_pressed) { return is_pressed ? core::color_fang_dark : core::color_fang; }

void draw_button(Rect band, std::string_view label, bool is_pressed, double label_drop = 0) {
  draw_rect(band, accent(is_pressed));
  draw_text(
      label, band.centre() + Vec2{0, label_drop},
      {.font = core::f_display_medium, .color = core::color_white, .anchor = Anchor::centre, .scale = kLargeScale});
}

void draw_link(std::string_view label, Rect box, Color color, double scale) {
  const Vec2 top{box.centre().x, box.y};
  // The label is measured again because the box may be padded; the underline follows the text and
  // not the box.
  const Vec2 size = text_size(label, kFont) * scale;
  draw_text(label, top, {.font = kFont, .color = color, .anchor = Anchor::top, .scale = scale});
  draw_line(top + Vec2{-size.x / 2, size.y}, top + Vec2{size.x / 2, size.y}, {color, 0.5});
}

}  // namespace

bool is_ads_consent_answered() {
  // A stored refusal counts as an answer too: has_value() asks whether there is a boolean, not
  // which one.
  return json_bool(core::file_get_json(core::kSettingsFile, {kConsentKey})).has_value();
}

bool is_ads_personalization() { return core::settings_load_value(kConsentKey, false); }

void o_ui_gdpr::on_create() {
  // The texts come first, since lay_out() measures them and the scale depends on their
  // scale_modify.
  texts_ = consent_texts(platform::device().language, platform::config().ads_network_name);
  // The page is laid out in view coordinates but drawn in on_draw(), which shows the camera's part
  // of the room. Resetting the camera makes the two agree.
  camera() = view_rect();
  layout_ = lay_out(kQuestionScale * texts_.scale_modify);
}

o_ui_gdpr::Layout o_ui_gdpr::lay_out(double scale) const {
  const Vec2 learn_more = text_size(texts_.learn_more, kFont) * (kLearnMoreScale * scale);
  // The link stands 10 units and one scaled line below the body, so a longer translation pushes it
  // down, while yes and no hang from the bottom of the page and stay put.
  const double learn_more_top = body_position().y + 10 + paragraph_height(texts_.body, scale) + kLineSpacing * scale;
  // The touch box takes the label at full size plus padding: at scale 0.8 a label 100 wide is
  // drawn 80 wide in a box of 120.
  const Vec2 no = text_size(texts_.no_button, kFont) + Vec2{20, 15};
  return {.scale = scale,
          .learn_more = {{view_size().x - kMargin - 5 - learn_more.x, learn_more_top}, learn_more},
          .yes = {0, page_bottom() - kYesTop, view_size().x, kButtonHeight},
          .no = {{(view_size().x - no.x) / 2, page_bottom() - kNoTop}, no}};
}

o_ui_gdpr::Control o_ui_gdpr::control_at(Vec2 point) const {
  // The question's rectangles stay in layout_ after the answer, so the stage has to be tested
  // before them; from then on only OK can be hit.
  if (stage_ != Stage::question) return ok_button().contains(point) ? Control::ok : Control::none;
  if (layout_.yes.contains(point)) return Control::yes;
  if (layout_.no.contains(point)) return Control::no;
  return layout_.learn_more.contains(point) ? Control::learn_more : Control::none;
}

void o_ui_gdpr::on_step() {
  const Control touched = control_at(pointer().position);
  // This only drives the highlight. It follows a held pointer, so sliding off a button clears it
  // and sliding onto another lights that one.
  pressed_ = pointer().is_held ? touched : Control::none;
  // What counts is where the pointer is let go, not where it went down. A release that hits no
  // control is left unconsumed.
  if (!pointer().is_released || touched == Control::none) return;
  consume_release();
  // `touched` was found before the stage changes here, so the release that answers the question
  // cannot also press the OK button of the next page.
  if (touched == Control::yes || touched == Control::no) answer(touched == Control::yes);
  // The stage stays as it is, so the question still waits for its answer afterwards.
  if (touched == Control::learn_more) platform::opener().open_page(platform::config().ads_privacy_url);
  if (touched == Control::ok) destroy();
}

void o_ui_gdpr::answer(bool is_allowed) {
  stage_ = is_allowed ? Stage::accepted : Stage::declined;
  // The answer is saved when it is given and does not wait for OK on the closing page.
  core::settings_save_value(kConsentKey, is_allowed);
}

void o_ui_gdpr::on_draw() {
  draw_rect(view_rect(), kWhite);
  draw_header();
  if (stage_ == Stage::question) {
    draw_question();
  } else {
    draw_answer();
  }
}

void o_ui_gdpr::draw_header() const {
  draw_rect({0, 0, view_size().x, header_bottom()}, core::color_chat_bar_bg.current());
  shell::draw_shadow_line(header_bottom(), kShadowHeight, kShadowAlpha);
  // The band grows with the top inset, but the title stays centred in its lowest 100 units: with
  // an inset of 40 the band ends at 140 and the title sits at 90.
  draw_text(texts_.header, {view_size().x / 2, header_bottom() - kHeaderHeight / 2},
            {.font = core::f_chat_bold,
             .color = kWhite,
             .anchor = Anchor::centre,
             .wrap = column_width(),
             .scale = kLargeScale});
}

void o_ui_gdpr::draw_question() const {
  const double scale = layout_.scale;
  draw_paragraph(texts_.body, body_position(), scale);
  draw_link(texts_.learn_more, layout_.learn_more, accent(pressed_ == Control::learn_more), kLearnMoreScale * scale);
  // Anchored at its bottom, the statement grows upwards and keeps its gap of 30 above the yes
  // button however many lines it takes.
  draw_paragraph(texts_.body_2, {kMargin, layout_.yes.y - kAgeStatementGap}, scale, Anchor::bottom_left);
  draw_button(layout_.yes, texts_.yes_button, pressed_ == Control::yes, kYesLabelDrop);
  draw_link(texts_.no_button, layout_.no, pressed_ == Control::no ? core::color_gray : kBlack, scale);
  draw_text(texts_.disclaimer, {view_size().x / 2, page_bottom() - kDisclaimerBottom},
            {.font = kFont,
             .anchor = Anchor::bottom,
             .wrap = column_width() / (kLearnMoreScale * scale),
             .scale = kDisclaimerScale * scale});
}

void o_ui_gdpr::draw_answer() const {
  // The closing page uses scale 1, without the question's reduction or the language's
  // scale_modify.
  draw_paragraph(stage_ == Stage::accepted ? texts_.body_yes : texts_.body_no, body_position(), 1);
  draw_button(ok_button(), localisation::language_interface_get_string("%pop_up_ok%"), pressed_ == Control::ok);
}

}  // namespace services
