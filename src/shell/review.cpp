#include "shell/review.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/value_files.h"
#include "localisation/interface_text.h"
#include "platform/config.h"
#include "platform/device.h"
#include "shell/pop_up.h"
#include "shell/settings.h"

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
  core::player_set_value(kReviewMadeKey, true);
}

void ui_ask_review_send_email() {
  platform::opener().compose_mail(settings_get_support_email(),
                                  language_interface_get_string("%ask_review_email_title%"), "");
}

void ui_ask_review_yes(bool only_ok) {
  ui_show_pop_up({.header = language_interface_get_string("%ask_review_yes_caption%"),
                  .body = language_interface_get_string("%ask_review_yes_body%"),
                  .choices = only_ok ? ok_choice(settings_request_review) : no_yes_choices(settings_request_review)});
}

void ui_ask_review_no() {
  const std::string invitation = language_interface_get_string("%ask_review_no_body%", settings_get_support_email());
  ui_show_pop_up({.header = language_interface_get_string("%ask_review_no_caption%"),
                  .body = PopUpRows{pop_up_row(PopUpText{invitation, TextSize::small})},
                  .choices = no_yes_choices(ui_ask_review_send_email, settings_request_review)});
}

void ask(std::vector<PopUpChoice> choices, double delay) {
  ui_show_pop_up({.header = language_interface_get_string("%ask_review_caption%"),
                  .body = language_interface_get_string("%ask_review_body%"),
                  .choices = std::move(choices),
                  .delay = delay});
}

}  // namespace

void ui_ask_review(int level_number) {
  if (std::ranges::count(kMilestoneLevels, level_number) == 0 || core::player_get_value(kReviewMadeKey, false)) return;
  ask(no_yes_choices([] { ui_ask_review_yes(false); }), kQuestionDelay);
}

void ui_ask_review_with_feedback() {
  ask(no_yes_choices([] { ui_ask_review_yes(true); }, ui_ask_review_no), 0);
}

}  // namespace shell
