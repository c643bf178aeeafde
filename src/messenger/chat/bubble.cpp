/*
 * Keeps one chat message's size, opacity and delivery status, and paints it at a top edge that the
 * caller gives. status_ is the state reached and shown_status_ the text on screen, which follows
 * after a fade. A sent message goes from delivered to read by counting steps; a file starts as
 * sending, and a simulated upload brings it to delivered. hide_delivery_status() lets a read
 * status leave, and once its line has closed up the state becomes none, which ends its stepping
 * and painting.
 */
#include "messenger/chat/bubble.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/drawing.h"
#include "core/palette.h"
#include "core/strings.h"
#include "localisation/date_strings.h"
#include "localisation/interface_text.h"
#include "messenger/chat/layout.h"
#include "messenger/chat/message_painter.h"
#include "runtime/clock.h"
#include "runtime/maths.h"
#include "runtime/random.h"
#include "story/pump.h"

namespace messenger {

using namespace runtime;
using localisation::language_interface_get_string;

namespace {

constexpr int kFramesUntilRead = 110;
constexpr double kStatusFadeSeconds = 0.4;
constexpr double kStatusDelay = 0.35;
constexpr double kStatusScale = 0.65;
constexpr Vec2 kStatusOffset{-10, 12};

constexpr double kFullCircle = 360;
constexpr double kUploadDegreesPerStep = 0.5;
constexpr double kRingDegreesPerStep = 2;
constexpr int kFirstBurstFrames = 10;
constexpr std::array kBurstDegrees{10, 15, 40};
constexpr std::array kBurstFrames{50, 110};

// paint_status() can put the time straight after this text, so the gap between them has to come
// from here.
std::string status_text(DeliveryStatus status) {
  switch (status) {
    case DeliveryStatus::sending: return language_interface_get_string("%chat_delivering_status_sending% ");
    case DeliveryStatus::delivered: return language_interface_get_string("%chat_delivering_status_delivered% ");
    case DeliveryStatus::read: return language_interface_get_string("%chat_delivering_status_read% ");
    case DeliveryStatus::none: break;
  }
  return "";
}

}  // namespace

void o_chat_message::on_create() {
  visible = false;
  size_ = measure_bubble(message_);
  if (entrance_ == Entrance::from_history) bubble_alpha_ = relationship_alpha_ = 1;
  if (entrance_ == Entrance::fading_in) fade_in_ = tween(*this, bubble_alpha_, 1, 0.32, {Ease::cubic_in_out});
  // The opacity of a sent message is not set here: land() does that when the flying copy arrives.
  if (entrance_ == Entrance::sent) time_ = localisation::date_string_hh_mm(local_now());
}

Rect o_chat_message::box_at(double top) const {
  return {{message_.is_player() ? core::view_w() - size_.x - kPaddingHorizontal : character_bubble_left(), top}, size_};
}

void o_chat_message::set_hidden(bool is_hidden) {
  // A running fade would go on writing bubble_alpha_ over the value set here.
  fade_in_.stop();
  bubble_alpha_ = is_hidden ? 0 : 1;
}

void o_chat_message::land() {
  bubble_alpha_ = 1;
  tween(*this, relationship_alpha_, 1, 1, {.delay = 1.5});
}

void o_chat_message::reserve_status_line() { status_shift_ = kStatusLineHeight; }

void o_chat_message::show_delivery_status() {
  // Both are set together so that step_status() sees no difference and leaves the opening fade
  // alone.
  shown_status_ = status_ =
      message_.kind == story::MessageKind::file ? DeliveryStatus::sending : DeliveryStatus::delivered;
  status_scale_ = status_alpha_ = 0;
  tween(*this, status_scale_, 1, 0.46, {Ease::cubic_out, kStatusDelay});
  shift_ = tween(*this, status_shift_, kStatusLineHeight, 0.23, {Ease::cubic_out, kStatusDelay});
  // Opacity starts at 0.175 seconds, ahead of scale and shift at 0.35, but paint_status() draws
  // nothing while the scale is still 0.
  status_fade_ = tween(*this, status_alpha_, 1, 1, {Ease::cubic_out, kStatusDelay / 2});
}

void o_chat_message::show_read_status(std::optional<Datetime> send_time) {
  shown_status_ = status_ = DeliveryStatus::read;
  time_ = localisation::date_string_hh_mm(send_time);
  status_alpha_ = 1;
  reserve_status_line();
}

void o_chat_message::hide_delivery_status() {
  // A status that is still sending or delivered ignores the request, so the caller has to ask
  // again once it is read.
  if (status_ != DeliveryStatus::read || is_status_leaving_) return;
  is_status_leaving_ = true;
  status_fade_.stop();
  status_fade_ = tween(*this, status_alpha_, 0, kStatusFadeSeconds, {Ease::cubic_out});
  shift_ = tween(*this, status_shift_, 0, kStatusFadeSeconds, {Ease::cubic_out});
}

void o_chat_message::on_step() {
  if (status_ == DeliveryStatus::none) return;
  step_status();
  // Goes on after the upload has ended too, so that the ring can fade out.
  if (message_.kind == story::MessageKind::file) step_upload();
}

void o_chat_message::step_status() {
  if (is_status_leaving_) {
    // Until the line has closed up status_ must not become none, or paint() would drop the fading
    // text at once.
    if (shift_.is_finished()) status_ = DeliveryStatus::none;
    return;
  }
  // Counted from delivery, so for a file the 110 steps begin when its upload ends.
  if (status_ == DeliveryStatus::delivered && ++delivery_progress_ >= kFramesUntilRead) status_ = DeliveryStatus::read;
  if (shown_status_ != status_ && !status_fade_.is_playing()) change_status_text();
}

// The old text fades out, then the new one fades in.
void o_chat_message::change_status_text() {
  // A change takes two calls: the first starts the fade to 0, and step_status() makes the second
  // when that has finished. The text then takes whatever status_ is by that time.
  if (status_alpha_ > 0) {
    status_fade_ = tween(*this, status_alpha_, 0, kStatusFadeSeconds, {Ease::cubic_in});
    return;
  }
  shown_status_ = status_;
  status_fade_ = tween(*this, status_alpha_, 1, kStatusFadeSeconds, {Ease::cubic_out});
}

void o_chat_message::step_upload() {
  upload_.alpha = lerp(upload_.alpha, is_uploading() ? 1 : 0, 0.06);
  if (!is_uploading()) return;
  upload_.rotation = std::fmod(upload_.rotation - kRingDegreesPerStep, kFullCircle);
  // The drawn arc closes a tenth of its gap to progress each step, which smooths the jumps of
  // upload_burst(). Without bursts, progress would need 720 steps for the 360 degrees.
  upload_.progress_draw = lerp(upload_.progress_draw, upload_.progress, 0.1);
  upload_.progress = std::min(upload_.progress + kUploadDegreesPerStep, kFullCircle);
  if (!burst_alarm_.is_running()) burst_alarm_.arm(kFirstBurstFrames);

  // The drawn arc only creeps towards 360, so rounding up lets it count as full from just above
  // 359.
  if (std::ceil(upload_.progress_draw) < kFullCircle) return;
  status_ = DeliveryStatus::delivered;
  // The flying copy asked for a pause when the file landed; a file asks once more when its upload
  // ends.
  story::pump_pause(story::duration_after_player_message);
}

// A real upload moves in fits and starts.
void o_chat_message::upload_burst() {
  // Near the end the cap takes over: 340 + 40 gives 360, and no further burst is armed here.
  upload_.progress = std::min(upload_.progress + chance().pick(kBurstDegrees), kFullCircle);
  if (upload_.progress < kFullCircle) burst_alarm_.arm(chance().pick(kBurstFrames));
}

void o_chat_message::paint(double top) const {
  const Rect box = box_at(top);
  if (message_.is_player()) paint_reputation_label(box);
  draw_message(message_, box, bubble_colors(message_), bubble_alpha_);
  if (message_.is_picture()) draw_picture_badge(message_, box, bubble_alpha_);
  if (status_ == DeliveryStatus::none) return;
  paint_status(box);
  if (message_.kind == story::MessageKind::file) paint_upload_ring(box);
}

void o_chat_message::paint_reputation_label(Rect box) const {
  const int change = message_.node->relationships_action;
  // Only a change of exactly 1 or -1 gets a label; 0 and 2 show none.
  if (std::abs(change) != 1 || relationship_alpha_ <= 0) return;
  const std::string label = language_interface_get_string(change > 0 ? "%reputation_plus%" : "%reputation_minus%");
  const core::ThemedColor& color =
      change > 0 ? core::color_chat_relationship_plus : core::color_chat_relationship_minus;
  // A word to a line.
  draw_text(core::string_replace_all(label, " ", "\n"), {box.x - kTextMargin.x, box.centre().y},
            {.font = core::f_chat_relationship,
             .color = color.current(),
             .alpha = relationship_alpha_,
             .anchor = Anchor::right});
}

void o_chat_message::paint_status(Rect box) const {
  if (status_scale_ <= 0) return;
  // The text hangs from its top right corner: under a box that ends at (700, 500) it ends at x 690
  // and begins at y 512.
  const Vec2 anchor = box.position() + box.size() + kStatusOffset;
  TextStyle style{.font = core::f_chat_bold,
                  .color = kSilver,
                  .alpha = status_alpha_,
                  .anchor = Anchor::top_right,
                  .scale = kStatusScale * status_scale_};
  if (status_ != DeliveryStatus::read) {
    draw_text(status_text(shown_status_) + time_, anchor, style);
    return;
  }
  // The time stands still while "Delivered" turns into "Read".
  draw_text(status_text(shown_status_), {anchor.x - text_width(time_, style.font) * style.scale, anchor.y}, style);
  // Only a leaving status takes the time along in its fade.
  if (!is_status_leaving_) style.alpha = 1;
  draw_text(time_, anchor, style);
}

void o_chat_message::paint_upload_ring(Rect box) const {
  constexpr double kRadius = 0.43 * kFileIconSize;
  constexpr double kHalfWidth = 1.8;
  constexpr double kHalfHalo = 2.4;
  constexpr double kHaloAlpha = 0.2;
  const auto draw_ring = [&](double half_width, double alpha) {
    core::draw_ring_ext(file_icon_centre(box), kRadius - half_width, kRadius + half_width, upload_.rotation,
                        upload_.progress_draw, {core::color_fang, alpha * upload_.alpha});
  };
  // The halo goes first, 4.8 wide at a fifth of the opacity, and the ring, 3.6 wide, covers its
  // middle.
  draw_ring(kHalfHalo, kHaloAlpha);
  draw_ring(kHalfWidth, 1);
}

}  // namespace messenger
