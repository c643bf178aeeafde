/*
 * Asks for a store rating in two steps. ui_ask_review shows a delayed first question at a
 * milestone level, a "Yes" there opens a second pop-up, and a "Yes" to that opens the store page
 * and stores a flag that stops later questions.
 */
#include "shell/review.h"

#include <algorithm>
#include <array>

#include "core/value_files.h"
#include "localisation/interface_text.h"
#include "platform/config.h"
#include "platform/device.h"
#include "shell/pop_up.h"

namespace shell {
using localisation::language_interface_get_string;

namespace {

constexpr std::array kMilestoneLevels{3, 7, 14};
constexpr std::string_view kReviewMadeKey = "is_review_was_made";
constexpr double kQuestionDelay = 2;

void settings_request_review() {
  const platform::System system = platform::device().system;
  if (system == platform::System::ios) platform::opener().open_page(platform::config().ios_store_url);
  if (system == platform::System::android) platform::opener().open_page(platform::config().android_store_url);
  // Set on any system, even one for which no page is opened. A "No" to either question leaves it
  // unset, so the next milestone asks again.
  core::player_set_value(kReviewMadeKey, true);
}

void ui_ask_review_yes() {
  ui_show_pop_up({.header = language_interface_get_string("%ask_review_yes_caption%"),
                  .body = language_interface_get_string("%ask_review_yes_body%"),
                  .choices = no_yes_choices(settings_request_review)});
}

}  // namespace

void ui_ask_review(int level_number) {
  // With the flag unset, level 7 asks and level 8 returns here.
  if (std::ranges::count(kMilestoneLevels, level_number) == 0 || core::player_get_value(kReviewMadeKey, false)) return;
  ui_show_pop_up({.header = language_interface_get_string("%ask_review_caption%"),
                  .body = language_interface_get_string("%ask_review_body%"),
                  .choices = no_yes_choices(ui_ask_review_yes),
                  .delay = kQuestionDelay});
}

}  // namespace shell
