#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/options.h"
#include "runtime/color.h"
#include "runtime/datetime.h"
#include "runtime/drawn_texts.h"
#include "runtime/input.h"

namespace runtime {
class Engine;
}
namespace platform {
class Disk;
class Platform;
}  // namespace platform

namespace support {

struct SessionOptions : platform::Options {
  // The device's and the server's clock at the start.
  runtime::Datetime now = runtime::Datetime::from_civil({2026, 3, 14, 12, 0, 0});
  // Without one, writes skip the wait for the disk.
  platform::Disk* disk = nullptr;
  // Whether the game's debug output also goes to standard error.
  bool echo_output = true;
};

// A game without a window on a virtual clock, touched only as a player and a device could.
// Its world is the current one while it lives.
class Session {
 public:
  // Fills a new world: at the start, and after each restart.
  using Boot = std::function<void()>;
  static constexpr int kPatienceFrames = 3600;

  explicit Session(const SessionOptions& options, Boot boot = {});
  ~Session();

  void wait(int frames = 1);
  // Runs frames until the condition holds; false when it never did.
  bool wait_until(const std::function<bool()>& condition, int most_frames = kPatienceFrames);
  bool wait_text(std::string_view part, int most_frames = kPatienceFrames);
  long frames_run() const;
  bool has_quit() const;

  // Press, hold for two frames, release, and one more frame.
  void tap(runtime::Vec2 position);
  // Taps the topmost drawn text that holds the part; false when there is none.
  bool tap_text(std::string_view part);
  // One frame each.
  void press(runtime::Vec2 position);
  void move(runtime::Vec2 position);
  void release();
  void second_finger(std::optional<runtime::Vec2> position);
  void wheel(int notches);
  void key(runtime::Key key);
  void hold(runtime::Key key);
  void let_go(runtime::Key key);
  // Press, move in even steps, release.
  void drag(runtime::Vec2 from, runtime::Vec2 to, int frames = 10);
  // Answers the open dialog; false when there is none.
  bool type(std::string_view text);

  // The app is suspended: the device's and the server's clocks jump and no frame runs.
  void skip(double seconds);
  // Only the device's clock jumps.
  void shift_device_clock(double seconds);
  runtime::Datetime server_now() const;
  void set_network(bool is_on);
  void set_server(bool is_on);
  // Answers every request that reaches the server, with status 200, in the next frame.
  void stand_in_for_server(std::function<std::string(std::string_view path)> answer);
  void open_link(std::string_view url);
  void open_push(std::string_view data);

  // The texts on the screen in the last frame, in drawing order.
  std::vector<runtime::DrawnText> texts() const;
  std::optional<runtime::DrawnText> find_text(std::string_view part) const;
  bool has_text(std::string_view part) const { return find_text(part).has_value(); }
  runtime::Color pixel(runtime::Vec2 position);
  void screenshot(const std::string& png_path);

  // What went to the device since the last call, each a line of JSON with a "kind".
  std::vector<std::string> take_outbox();
  // Whether a line of the debug output or a reported problem has held the part.
  bool has_output(std::string_view part) const;

  runtime::Engine& engine();
  platform::Platform& platform();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace support
