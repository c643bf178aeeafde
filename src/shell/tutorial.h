#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "runtime/object.h"

// The interface tutorial: a pulsing red ring over the control to use next. It never blocks input.
namespace shell {

// The numbers are saved.
enum class Tutorial { mini_game_first_time, mini_game_second_time, add_new_contact, open_info, call_player };

enum class TutorialStep;

class o_tutorial_controller : public runtime::Object {
 public:
  static constexpr int kDepth = -1000;

  void start(Tutorial tutorial);
  std::optional<Tutorial> current_tutorial() const { return current_tutorial_; }
  // Where the ring stands; nothing while it is not drawn.
  std::optional<runtime::Vec2> ring_position() const;

 private:
  void on_create() override;
  void on_step() override;
  void on_draw_gui() override;
  void drive();
  void tutorial_done();
  TutorialStep current_step() const { return steps_[step_index_]; }

  std::optional<Tutorial> current_tutorial_;
  std::span<const TutorialStep> steps_;
  std::size_t step_index_ = 0;
  // The ring fades out where it is before it moves on to the current step.
  TutorialStep shown_step_{};
  double red_ring_alpha_ = 0;
};

// Replaces a running tutorial, and is saved so that it resumes after a restart. Nothing without a controller.
void tutorial_start(Tutorial tutorial);
bool tutorial_is_active(Tutorial tutorial);

// For each message pushed into the open chat, its history aside: a few of them start a tutorial.
// A node of one part has no `sub_index`.
void tutorial_chat_check(std::string_view tab_name, int node_id, std::optional<int> sub_index);

}  // namespace shell
