/*
 * Runs a simulated advertisement through its stages: loading, loaded, starting, playing, and back
 * to loading for the next one. poll() moves it through loading and starting, while update() ends
 * it once it plays as an overlay. Both measure time by frames_in_stage_, which poll() alone
 * advances and enter() resets, so stage changes must go through enter().
 */
#include "platform/simulated/simulated_video.h"

#include "platform/simulated/advertisement.h"
#include "runtime/input_state.h"
#include "runtime/json.h"
#include "runtime/maths.h"
#include "runtime/view.h"

namespace platform {
namespace {

using namespace runtime;

constexpr int kLoadingFrames = kFramesPerSecond;
constexpr int kStartingFrames = kFramesPerSecond / 2;
constexpr int kPlayingFrames = 4 * kFramesPerSecond;

// Turns the device's insets from screen pixels into view units. On a screen 2000 pixels high with
// a view of 1000, an inset of 100 pixels takes 50 units.
Rect safe_view(const Device& device) {
  const double view_pixels_per_pixel = view_size().y / device.screen_height;
  const SafeArea insets = device.safe_area();
  return Rect::corners({0, insets.top * view_pixels_per_pixel},
                       view_size() - Vec2{0, insets.bottom * view_pixels_per_pixel});
}

}  // namespace

void SimulatedVideo::initialize() {
  phone_.record("video_init", Json::object());
  phone_.events.post(VideoAdEvent::initialized);
  enter(Stage::loading);
}

void SimulatedVideo::initialize(const AdSetup& setup) {
  phone_.record("video_init", {{"partner", setup.partner_network},
                               {"testing", setup.is_testing},
                               {"logging", setup.is_logging},
                               {"personalized", setup.is_personalized}});
  enter(Stage::loading);
}

void SimulatedVideo::show() {
  phone_.record("video", Json::object());
  if (stage_ == Stage::loaded) enter(Stage::starting);
  // A video just moved to starting does not match here, and a request during starting or playing
  // is recorded but posts nothing.
  if (stage_ == Stage::off || stage_ == Stage::loading) phone_.events.post(VideoAdEvent::show_failed);
}

void SimulatedVideo::poll() {
  ++frames_in_stage_;
  // The count goes on while offline, so a phone that reconnects after the loading time has its
  // video at the next poll.
  if (stage_ == Stage::loading && frames_in_stage_ >= kLoadingFrames && phone_.is_online()) {
    enter(Stage::loaded);
    phone_.events.post(VideoAdEvent::loaded);
  }
  if (stage_ == Stage::starting && frames_in_stage_ >= kStartingFrames) start();
}

void SimulatedVideo::start() {
  // The stage stays as it is, so poll() tries again each frame until another behaviour is set.
  if (behaviour_ == Behaviour::leave_pending) return;
  if (behaviour_ == Behaviour::fail) return end(VideoAdEvent::show_failed);
  enter(Stage::playing);
  phone_.events.post(VideoAdEvent::shown);
}

void SimulatedVideo::update(const InputFrame& input) {
  const Rect close_button = advertisement_close_button(safe_view(phone_.device));
  // Closing early happens halfway, two seconds into the four.
  const bool is_dismissed = (input.pointer.is_tapped && close_button.contains(input.pointer.position)) ||
                            (behaviour_ == Behaviour::close_early && frames_in_stage_ >= kPlayingFrames / 2);
  const bool is_over = frames_in_stage_ >= kPlayingFrames;
  // Posted before the closing event, and only for a video that ran its full length. One dismissed
  // sooner reports just that it closed.
  if (is_over) phone_.events.post(VideoAdEvent::finished);
  if (is_over || is_dismissed) end(VideoAdEvent::closed);
}

void SimulatedVideo::draw() {
  constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;
  draw_advertisement(safe_view(phone_.device), frames_in_stage_ * kFrameSeconds, kPlayingFrames * kFrameSeconds);
}

void SimulatedVideo::end(VideoAdEvent event) {
  phone_.events.post(event);
  enter(Stage::loading);
}

void SimulatedVideo::enter(Stage stage) {
  stage_ = stage;
  frames_in_stage_ = 0;
}

}  // namespace platform
