#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "runtime/clipboard.h"
#include "runtime/clock.h"
#include "runtime/console.h"
#include "runtime/data_folders.h"
#include "runtime/draw_list.h"
#include "runtime/events.h"
#include "runtime/font_book.h"
#include "runtime/input_state.h"
#include "runtime/mixer.h"
#include "runtime/overlay.h"
#include "runtime/random.h"
#include "runtime/sprite_catalog.h"
#include "runtime/video_player.h"
#include "runtime/world.h"

namespace runtime {

// What outlasts a restart, and the order of the frame. It is for hosts (the window's loop, the test driver) and
// for the runtime's own functions; game code never needs it.
class Engine {
 public:
  // Fills a new world.
  using Boot = std::function<void()>;

  Engine(const Clock& time_source, Console& debug_console, AudioOutput& speaker, DataFolders folders,
         std::uint64_t seed);

  // Makes the first world. The same boot runs after each restart.
  void start(Boot boot);
  void run_frame();
  // Goes on on the calling thread, when the start ran on a worker thread.
  void move_to_this_thread() { world_->move_to_this_thread(); }
  void request_restart() { wants_restart_ = true; }
  void request_quit() { has_quit_ = true; }
  bool has_quit() const { return has_quit_; }

  void add_overlay(Overlay& overlay) { overlays_.push_back(&overlay); }
  // Runs at the end of every frame, in whichever world is current then, for as long as the engine lives.
  void add_frame_task(std::function<void()> task) { frame_tasks_.push_back(std::move(task)); }

  // Module state that must outlast a restart, such as what is still to be saved: one default-constructed T for
  // each engine, made on first use.
  template <class T>
  T& lasting_state() {
    std::shared_ptr<void>& slot = lasting_states_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }
  // What the game may see of this frame's input.
  InputFrame& game_input() { return game_input_; }
  const DrawList& last_frame() const { return frame_; }
  double frame_seconds() const { return frame_seconds_; }

  const Clock& clock;
  Console& console;
  const DataFolders data;
  Random random;
  EventQueue events;
  InputState input;
  Clipboard clipboard;
  SpriteCatalog sprites;
  FontBook fonts;
  Mixer mixer;
  VideoPlayer video;
  Vec2 view_size{640, 1142};
  Rect camera{{}, view_size};
  // Where drawing goes: the frame, or a surface that is being painted.
  DrawList* canvas = &frame_;

 private:
  void new_world();
  void advance_time();
  void route_input();
  void draw();
  Overlay* open_overlay() const;

  Boot boot_;
  DrawList frame_;
  InputFrame game_input_;
  std::vector<Overlay*> overlays_;
  std::vector<std::function<void()>> frame_tasks_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> lasting_states_;
  bool is_touch_swallowed_ = false;
  bool wants_restart_ = false;
  bool has_quit_ = false;
  double last_clock_seconds_ = 0;
  double frame_seconds_ = 0;
  // Last, so that instances go before what they use.
  std::unique_ptr<World> world_;
};

inline Engine& engine() { return World::current().engine(); }

template <class T>
T& lasting_state() {
  return engine().lasting_state<T>();
}

}  // namespace runtime
