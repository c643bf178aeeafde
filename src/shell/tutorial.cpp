/*
 * Leads the player through a list of steps with a ring over the next control. on_step first fades
 * the ring, then moves the index by what tutorial_step_handler reports. Only the tutorial's number
 * is saved, so a resumed one begins at its first step and passes those already met one a frame.
 * Messages listed in kTriggers start a tutorial.
 */
#include "shell/tutorial.h"

#include <array>

#include "core/game_phase.h"
#include "core/value_files.h"
#include "runtime/maths.h"
#include "runtime/sprite.h"
#include "shell/marks.h"
#include "shell/menu.h"
#include "shell/modal.h"
#include "shell/slide.h"
#include "shell/tutorial_steps.h"

namespace shell {
using namespace runtime;

namespace {

constexpr std::string_view kSaveKey = "interface_tutorial";
constexpr Sprite kRing{"s_tutorial_target"};
constexpr double kFadeSpeed = 0.07;

struct Trigger {
  std::string_view tab_name;
  int node_id;
  // Nothing for any part.
  std::optional<int> sub_index;
  Tutorial tutorial;
};

// No two rows share a tab and a node, so a message starts one tutorial at most.
constexpr auto kTriggers = std::to_array<Trigger>({
    {"T_Michael", 48, 2, Tutorial::mini_game_first_time},
    {"T_Michael", 223, std::nullopt, Tutorial::open_info},
    {"T_General", 25, std::nullopt, Tutorial::mini_game_second_time},
    {"T_General", 191, 2, Tutorial::add_new_contact},
    {"T_General", 224, std::nullopt, Tutorial::add_new_contact},
});

// Hides the ring only; the tutorial's steps still advance under a cover.
bool is_screen_covered() {
  const ChatView* chat = find<ChatView>();
  return is_pop_up_showed() || is_ui_transition_in_progress() || (chat && chat->is_photo_showed());
}

}  // namespace

void o_tutorial_controller::on_create() {
  const int saved = core::file_get_value(core::kTutorialFile, kSaveKey, core::kStoredNone);
  // call_player is the last number accepted, so a Tutorial added after it needs this bound moved
  // too.
  if (saved >= 0 && saved <= static_cast<int>(Tutorial::call_player)) start(static_cast<Tutorial>(saved));
}

void o_tutorial_controller::start(Tutorial tutorial) {
  core::file_set_value(core::kTutorialFile, kSaveKey, static_cast<int>(tutorial));
  current_tutorial_ = tutorial;
  steps_ = tutorial_steps(tutorial);
  step_index_ = 0;
  // Reads the new steps_ and index, so it comes after both. The ring then fades in at the new
  // place.
  shown_step_ = current_step();
  red_ring_alpha_ = 0;
}

void o_tutorial_controller::tutorial_done() {
  core::file_set_value(core::kTutorialFile, kSaveKey, core::kStoredNone);
  current_tutorial_.reset();
}

void o_tutorial_controller::on_step() {
  if (!current_tutorial_) return;
  const bool is_wanted = shown_step_ == current_step() && !is_screen_covered();
  red_ring_alpha_ = approach(red_ring_alpha_, is_wanted ? 1 : 0, kFadeSpeed);
  // The shown step changes only while the ring is invisible, about 15 steps after a full ring
  // starts to fade.
  if (red_ring_alpha_ == 0) shown_step_ = current_step();
  drive();
}

// Forward by one step a frame at most; back by as many steps as the player has undone.
void o_tutorial_controller::drive() {
  // In the new-contact tutorial, opening a chat at index 2 undoes both earlier steps, so the index
  // returns to 0. Moving to the calls tab with no chat open returns it only to 1.
  if (!tutorial_step_handler(current_step())) {
    while (step_index_ > 0 && !tutorial_step_handler(steps_[step_index_ - 1])) --step_index_;
  } else if (step_index_ + 1 < steps_.size()) {
    ++step_index_;
  } else {
    tutorial_done();
  }
}

std::optional<Vec2> o_tutorial_controller::ring_position() const {
  if (!current_tutorial_ || red_ring_alpha_ == 0 || core::is_in_mini_game()) return std::nullopt;
  return tutorial_step_zone(shown_step_);
}

void o_tutorial_controller::on_draw_gui() {
  if (const auto position = ring_position()) {
    draw_sprite(kRing, *position, {.scale = red_dot_scale(), .alpha = red_ring_alpha_});
  }
}

void tutorial_start(Tutorial tutorial) {
  if (auto* controller = find<o_tutorial_controller>()) controller->start(tutorial);
}

bool tutorial_is_active(Tutorial tutorial) {
  const auto* controller = find<o_tutorial_controller>();
  return controller && controller->current_tutorial() == tutorial;
}

void tutorial_chat_check(std::string_view tab_name, int node_id, std::optional<int> sub_index) {
  for (const Trigger& trigger : kTriggers) {
    const bool is_right_part = !trigger.sub_index || trigger.sub_index == sub_index;
    if (trigger.tab_name == tab_name && trigger.node_id == node_id && is_right_part) tutorial_start(trigger.tutorial);
  }
}

}  // namespace shell
