/*
 * Drives a game frame by frame on virtual clocks. Input methods set the state of the engine's
 * input and then run a frame, so that the game sees it. Queries read the last frame or what the
 * machine has recorded. Clock jumps, network switches, links and pushes run no frame of their own,
 * so a wait has to follow before a frame can meet them.
 */
#include "support/session.h"

#include <algorithm>
#include <filesystem>

#include "platform/launch_events.h"
#include "platform/platform.h"
#include "runtime/diagnostics.h"
#include "runtime/sdl/image_file.h"
#include "runtime/sdl/window.h"
#include "support/virtual_machine.h"

namespace support {

using namespace runtime;

// The order of the members matters: the platform is built on the machine and the window on the
// platform's engine, and they are destroyed in reverse.
struct Session::Parts {
  explicit Parts(const SessionOptions& options)
      : machine(options.now, options.disk, options.echo_output), platform(options, machine) {}

  Bitmap capture() {
    if (!window) window.emplace(platform.engine, "", Window::Kind::off_screen).show();
    return window->capture_last_frame();
  }

  VirtualMachine machine;
  platform::Platform platform;
  // Opened for the first picture that is asked for.
  std::optional<Window> window;
};

Session::Session(const SessionOptions& options, Boot boot) : parts_(std::make_unique<Parts>(options)) {
  parts_->platform.start(std::move(boot));
}

// Defined here because the unique_ptr needs the whole of Parts to delete it.
Session::~Session() = default;

Engine& Session::engine() { return parts_->platform.engine; }

platform::Platform& Session::platform() { return parts_->platform; }

// Both clocks step before the frame runs, so the frame already sees its own time.
void Session::wait(int frames) {
  for (int i = 0; i < frames; ++i) {
    ++parts_->machine.device_clock.frames;
    ++parts_->machine.server_clock.frames;
    parts_->platform.run_frame();
  }
}

// The condition is tested before the first frame and again after the last: with most_frames at 2
// it is tested up to three times around two frames. If it holds at once, no frame runs.
bool Session::wait_until(const std::function<bool()>& condition, int most_frames) {
  for (int i = 0; !condition(); ++i) {
    if (i == most_frames) return false;
    wait();
  }
  return true;
}

bool Session::wait_text(std::string_view part, int most_frames) {
  return wait_until([&] { return has_text(part); }, most_frames);
}

long Session::frames_run() const { return parts_->machine.device_clock.frames; }

bool Session::has_quit() const { return parts_->platform.engine.has_quit(); }

// Five frames in all: one for the press, two held, one for the release and one after it.
void Session::tap(Vec2 position) {
  press(position);
  wait(2);
  release();
  wait();
}

bool Session::tap_text(std::string_view part) {
  const auto found = find_text(part);
  if (found) tap(found->box.centre());
  return found.has_value();
}

void Session::press(Vec2 position) {
  engine().input.move(position);
  engine().input.set_button(true);
  wait();
}

void Session::move(Vec2 position) {
  engine().input.move(position);
  wait();
}

void Session::release() {
  engine().input.set_button(false);
  wait();
}

void Session::second_finger(std::optional<Vec2> position) {
  engine().input.set_second_finger(position);
  wait();
}

void Session::wheel(int notches) {
  engine().input.scroll(notches);
  wait();
}

// The release is set after the frame with the key down, so the game sees it only in the next
// frame. That keeps a key press to one frame, unless the same key was still held from before.
void Session::key(Key key) {
  hold(key);
  engine().input.set_key(key, false);
}

void Session::hold(Key key) {
  // The release of an earlier `key` needs its own frame first.
  if (engine().input.frame().keys_held[static_cast<std::size_t>(key)]) wait();
  engine().input.set_key(key, true);
  wait();
}

void Session::let_go(Key key) {
  engine().input.set_key(key, false);
  wait();
}

// The last step is exactly at the end point, as i / frames reaches 1. With 10 frames the whole
// drag takes 12: the press, ten moves and the release.
void Session::drag(Vec2 from, Vec2 to, int frames) {
  press(from);
  for (int i = 1; i <= frames; ++i) move(lerp(from, to, static_cast<double>(i) / frames));
  release();
}

// The text goes in together with the enter key's frame, and the extra frame lets the game see
// enter released.
bool Session::type(std::string_view text) {
  if (!parts_->platform.dialogs.is_open()) return false;
  // Rubbing out first clears the selected initial text, also for an empty answer.
  engine().input.type("\b" + std::string(text));
  key(Key::enter);
  wait();
  return true;
}

// Only the jumped seconds grow, not the frame counts: after skip(60) both clocks' now() is a
// minute later, while seconds() and frames_run() stay the same.
void Session::skip(double seconds) {
  shift_device_clock(seconds);
  parts_->machine.server_clock.jumped_seconds += seconds;
}

// The server's clock stays put, so from here on the two differ by this much more.
void Session::shift_device_clock(double seconds) { parts_->machine.device_clock.jumped_seconds += seconds; }

Datetime Session::server_now() const { return parts_->machine.server_clock.now(); }

void Session::set_network(bool is_on) { parts_->machine.is_network_on = is_on; }

void Session::set_server(bool is_on) { parts_->machine.is_server_on = is_on; }

// An empty function takes the answer away again, and requests go to the machine's own server
// connection.
void Session::stand_in_for_server(std::function<std::string(std::string_view path)> answer) {
  parts_->machine.server = std::move(answer);
}

void Session::open_link(std::string_view url) { engine().events.post(platform::DeepLinkOpened{std::string(url)}); }

void Session::open_push(std::string_view data) { engine().events.post(platform::PushOpened{std::string(data)}); }

std::vector<DrawnText> Session::texts() const { return drawn_texts(parts_->platform.engine.last_frame()); }

// Searches from the back, since what is drawn later lies on top. The match is returned as a copy
// because the list is local.
std::optional<DrawnText> Session::find_text(std::string_view part) const {
  const auto shown = texts();
  const auto found = std::find_if(shown.rbegin(), shown.rend(),
                                  [&](const DrawnText& drawn) { return drawn.text.find(part) != std::string::npos; });
  return found == shown.rend() ? std::nullopt : std::optional(*found);
}

// Fractions are cut off, so x = 10.7 reads column 10.
Color Session::pixel(Vec2 position) {
  const Bitmap picture = parts_->capture();
  if (!Rect(0, 0, picture.width - 1, picture.height - 1).contains(position))
    throw Error("the pixel is outside the view");
  const std::uint8_t* rgb = picture.at(static_cast<int>(position.x), static_cast<int>(position.y));
  return {rgb[0], rgb[1], rgb[2]};
}

void Session::screenshot(const std::string& png_path) {
  if (!parts_->platform.files.write(std::filesystem::absolute(png_path).string(), encode_png(parts_->capture()))) {
    throw Error(png_path + ": the screenshot could not be written");
  }
}

// Leaves an empty list behind, so a line is handed out only once.
std::vector<std::string> Session::take_outbox() { return std::exchange(parts_->machine.sent, {}); }

bool Session::has_output(std::string_view part) const { return parts_->machine.output.find(part) != std::string::npos; }

}  // namespace support
