/*
 * Runs the game frame by frame and swaps in a new world on a restart. run_frame() takes input
 * first, then moves time on, delivers events, runs gestures and steps, and draws; restarts wait
 * until all of that is over. start() has to come before the first frame, since there is no world
 * until then. Overlays stand between the raw input and the game, and are drawn on top.
 */
#include "runtime/engine.h"

#include <algorithm>

#include "runtime/tween_player.h"
#include "runtime/view.h"

namespace runtime {
namespace {
// After a stall, animations go on from where they were and do not leap to their ends.
constexpr double kLongestFrameSeconds = 0.25;
}  // namespace

Engine::Engine(const Clock& time_source, Console& debug_console, AudioOutput& speaker, DataFolders folders,
               std::uint64_t seed)
    : clock(time_source),
      console(debug_console),
      data(std::move(folders)),
      random(seed),
      sprites(data, console),
      fonts(data),
      mixer(data, console, speaker) {}

void Engine::start(Boot boot) {
  boot_ = std::move(boot);
  new_world();
}

void Engine::new_world() {
  // The old world goes first; the assignment alone would build the new one while the old one still
  // lived.
  world_.reset();
  world_ = std::make_unique<World>(*this);
  // Video, sound and camera belong to the engine and outlast the world, so they are reset by hand,
  // before the boot can set them up anew.
  video.stop();
  mixer.stop_all();
  camera = {{}, view_size};
  if (boot_) boot_();
  // Read after the boot, so that loading time does not count towards the first frame.
  last_clock_seconds_ = clock.seconds();
}

void Engine::run_frame() {
  if (has_quit_) return;
  world_->begin_frame();
  route_input();
  advance_time();
  events.deliver();
  world_->run_gestures();
  world_->run_steps();
  draw();
  world_->end_frame();
  // NOLINTNEXTLINE(modernize-loop-convert): by index, since a task may add another.
  for (std::size_t task = 0; task < frame_tasks_.size(); ++task) frame_tasks_[task]();
  // The flag is cleared before the boot runs, so a restart requested there is kept for the next
  // frame's end. A quit wins over a restart.
  if (std::exchange(wants_restart_, false) && !has_quit_) new_world();
}

void Engine::advance_time() {
  const double now = clock.seconds();
  // A stall of 3 seconds counts as 0.25, and a clock that steps back counts as 0.
  frame_seconds_ = std::clamp(now - std::exchange(last_clock_seconds_, now), 0.0, kLongestFrameSeconds);
  mixer.advance(frame_seconds_);
  video.advance(frame_seconds_);
  state<TweenPlayer>().advance(frame_seconds_);
}

Overlay* Engine::open_overlay() const {
  // If several are open, the one added first gets the input and is drawn.
  const auto found = std::ranges::find_if(overlays_, &Overlay::is_open);
  return found == overlays_.end() ? nullptr : *found;
}

// A touch that an overlay has seen stays hidden from the game to its end, even if it closed the overlay.
void Engine::route_input() {
  input.begin_frame();
  const InputFrame& raw = input.frame();
  Overlay* overlay = open_overlay();
  if (!overlay && !is_touch_swallowed_) {
    game_input_ = raw;
    return;
  }
  // This is what the game last saw, not the raw state. The next frame finds the pointer no longer
  // held, so the game gets the end of its drag just once.
  const bool was_held = game_input_.pointer.is_held;
  const Vec2 position = game_input_.pointer.position;
  game_input_ = {.pointer = {.position = position}};
  if (was_held) game_input_.gestures.drag_end = Drag{position, position, {}};
  // The frame of the release clears this but is itself still hidden; the game sees raw input from
  // the frame after it.
  is_touch_swallowed_ = raw.pointer.is_held;
  if (overlay) overlay->update(raw);
}

void Engine::draw() {
  state<TweenPlayer>().show_start_values();
  frame_.size = view_size;
  frame_.is_opaque = true;
  frame_.commands.clear();
  frame_.points.clear();
  frame_.text.clear();

  frame_.commands.emplace_back(CameraCommand{camera});
  world_->run_draw();
  frame_.commands.emplace_back(CameraCommand{view_rect()});
  world_->run_draw_gui();
  video.draw();
  // Asked again here, because the overlay may have closed or another may have opened since the
  // input was routed.
  if (Overlay* overlay = open_overlay()) overlay->draw();
}

// Restart and quit only set a flag, so the caller goes on and the frame is finished.
void game_restart() { engine().request_restart(); }

void game_end() { engine().request_quit(); }

Datetime local_now() { return engine().clock.now(); }

double frame_seconds() { return engine().frame_seconds(); }

Random& chance() { return engine().random; }

const DataFolders& data_folders() { return engine().data; }

}  // namespace runtime
