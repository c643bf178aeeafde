/*
 * Keeps the finished lessons in memory between one read of the file and one write. Reading also
 * reopens the pacman reminders while their count is low; finishing a lesson marks the data as
 * changed, and without that mark saving leaves the file alone.
 */
#include "puzzle/tutorial/progress.h"

#include "core/json_files.h"
#include "runtime/json.h"

namespace puzzle {
using namespace runtime;
namespace {

constexpr const char* kLessonsKey = "tutorial";
constexpr const char* kCountKey = "pacman_continue_show_count";
constexpr int kPacmanReminders = 3;

std::string key_of(Lesson lesson) { return std::to_string(static_cast<int>(lesson)); }

}  // namespace

TutorialProgress::TutorialProgress()
    : pacman_continue_show_count_(core::file_get_value(core::kTutorialFile, kCountKey, 0)) {
  const Json stored = core::file_get_json(core::kTutorialFile, {kLessonsKey});
  for (const Lesson lesson : kLessons) {
    // A missing entry or one that is not a boolean counts as unfinished.
    is_finished_[lesson] = json_bool(json_member(stored, key_of(lesson))).value_or(false);
  }
  // The count also rises when pacman_health follows the introduction. If it is finished in each
  // play, it shows in the first play and two replays; then the count is 3 and the stored state
  // stands.
  if (pacman_continue_show_count_ < kPacmanReminders) {
    is_finished_[Lesson::pacman_health] = is_finished_[Lesson::pacman_feeds] = false;
  }
}

void TutorialProgress::finish(Lesson lesson) {
  is_finished_[lesson] = true;
  if (lesson == Lesson::pacman_health) ++pacman_continue_show_count_;
  has_changed_ = true;
}

void TutorialProgress::save() const {
  if (!has_changed_) return;
  core::file_edit(core::kTutorialFile, [this](Json& file) {
    if (!file[kLessonsKey].is_object()) file[kLessonsKey] = Json::object();
    for (const Lesson lesson : kLessons) {
      // Unfinished lessons are left out, not written as false, so reopening a reminder does not
      // erase its stored entry.
      if (is_finished(lesson)) file[kLessonsKey][key_of(lesson)] = true;
    }
    file[kCountKey] = pacman_continue_show_count_;
  });
}

}  // namespace puzzle
