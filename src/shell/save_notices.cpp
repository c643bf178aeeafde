#include "shell/save_notices.h"

#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "core/game_phase.h"
#include "core/value_files.h"
#include "localisation/interface_text.h"
#include "runtime/video.h"

namespace shell {

using localisation::language_interface_get_string;
using State = o_ui_pop_up_window::State;

namespace {

struct FileWords {
  std::string_view file;
  std::string_view key;
};

// What each value file holds, as the player knows it.
constexpr FileWords kFileWords[] = {
    {core::kMainSaveFile, "%lost_file_main_save%"}, {core::kPlayerFile, "%lost_file_player%"},
    {core::kSettingsFile, "%lost_file_settings%"},  {core::kStatisticFile, "%lost_file_statistics%"},
    {core::kSpecialFile, "%lost_file_special%"},    {core::kNotificationFile, "%lost_file_notification%"},
    {core::kTutorialFile, "%lost_file_tutorial%"},  {core::kLevelsNewLabelFile, "%lost_file_levels_new_label%"},
};

// A file the table does not know is named as it is.
std::string what_was_lost(std::string_view file) {
  for (const FileWords& words : kFileWords) {
    if (words.file == file) return language_interface_get_string(words.key);
  }
  return std::string(file);
}

std::string_view why_key(core::WriteTrouble why) {
  switch (why) {
    case core::WriteTrouble::no_room: return "%save_trouble_no_room%";
    case core::WriteTrouble::not_writable: return "%save_trouble_not_writable%";
    case core::WriteTrouble::other: break;
  }
  return "%save_trouble_other%";
}

PopUp write_trouble_pop_up(core::WriteTrouble why) {
  return {.header = language_interface_get_string("%save_trouble_pop_up_caption%"),
          .body = PopUpRows{pop_up_row(PopUpText{language_interface_get_string(why_key(why))}),
                            pop_up_row(PopUpText{language_interface_get_string("%save_trouble_goes_on%")})},
          .choices = ok_choice()};
}

// Under the line before it.
PopUpText small_text(std::string text) { return {.text = std::move(text), .size = TextSize::small, .is_tight = true}; }

// Each loss, then the folder of the losses before it; all of them share one folder but in a test.
PopUpBody lost_files_body(const std::vector<core::LostFile>& lost) {
  PopUpRows rows{pop_up_row(PopUpText{language_interface_get_string("%lost_files_pop_up_body%")})};
  for (auto file = lost.begin(); file != lost.end(); ++file) {
    const std::string copy = file->kept_as.empty()
                                 ? language_interface_get_string("%lost_file_left_unread%", file->file)
                                 : language_interface_get_string("%lost_file_kept_as%", file->kept_as);
    rows.push_back(pop_up_row(PopUpText{.text = what_was_lost(file->file), .weight = Weight::bold}, small_text(copy)));
    const auto next = std::next(file);
    if (next == lost.end() || next->folder != file->folder) {
      rows.push_back(pop_up_row(PopUpText{.text = language_interface_get_string("%lost_files_folder%", file->folder),
                                          .size = TextSize::small}));
    }
  }
  return rows;
}

// Still on the screen, or about to be, and so able to tell more.
bool is_telling(const PopUpRef& window) { return window && window->state() != State::closing; }

// A puzzle level is not broken into mid-move, and a phone's video player covers the game's screen.
bool is_good_moment() { return !core::is_in_mini_game() && !runtime::video_is_playing(); }

}  // namespace

void o_ui_save_notices::on_step() {
  if (const auto why = core::take_write_notice()) untold_trouble_ = why;
  // Saved meanwhile, while the notice waited for a good moment: there is nothing left to tell.
  if (!core::is_saving_failing()) untold_trouble_.reset();
  std::vector<core::LostFile> lost = core::take_lost_files();
  std::ranges::move(lost, std::back_inserter(untold_losses_));
  if (!is_good_moment()) return;
  if (untold_trouble_) tell_write_trouble();
  if (!untold_losses_.empty()) tell_lost_files();
}

// A window that still says so is enough: saving failed again before the player had read it.
void o_ui_save_notices::tell_write_trouble() {
  const core::WriteTrouble why = *std::exchange(untold_trouble_, std::nullopt);
  if (!is_telling(trouble_window_)) trouble_window_ = ui_show_pop_up(write_trouble_pop_up(why));
}

// Files read one after another at the start are told in one window, which grows while it is up.
void o_ui_save_notices::tell_lost_files() {
  if (!is_telling(losses_window_)) told_losses_.clear();
  std::ranges::move(untold_losses_, std::back_inserter(told_losses_));
  untold_losses_.clear();
  if (is_telling(losses_window_)) {
    losses_window_->set_body(lost_files_body(told_losses_));
  } else {
    losses_window_ = ui_show_pop_up({.header = language_interface_get_string("%lost_files_pop_up_caption%"),
                                     .body = lost_files_body(told_losses_),
                                     .choices = ok_choice()});
  }
}

}  // namespace shell
