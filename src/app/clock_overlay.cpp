/*
 * Draws a panel of text about the game's inner state while debug mode is on and T is held. Each
 * such draw asks the clocks, timers, online state, story and plot keys anew and joins their rows
 * into one string, so the panel keeps nothing between frames. The string is finished before
 * anything is drawn, because its measured size sets the size of the panel.
 */
#include "app/clock_overlay.h"

#include <fmt/core.h>

#include "core/debug.h"
#include "core/fonts.h"
#include "core/online.h"
#include "core/strings.h"
#include "core/timers.h"
#include "core/trusted_time.h"
#include "localisation/date_strings.h"
#include "runtime/clock.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/text.h"
#include "shell/ports.h"
#include "story/plot_database.h"
#include "story/plot_keys.h"

namespace app {

using namespace runtime;

namespace {

constexpr const char* kAbsent = "NOT";

// Pads the label to 18 columns, so that the values line up in a font of equal widths: "live
// timer:" has 11 characters and gets 7 spaces. A longer label is not cut but pushes its value to
// the right.
std::string row(std::string_view label, const auto& value) {
  return fmt::format("{:<18}{}\n", label, core::to_text(value));
}

// An empty end gives kAbsent. Otherwise the span is counted from the corrected time, not from the
// local clock, and `format` decides which units show.
std::string time_left(std::optional<Datetime> end, std::string (*format)(localisation::Countdown)) {
  return end ? format(localisation::date_calc_span(*end, core::time_correct_get())) : kAbsent;
}

std::string clock_rows() {
  using localisation::date_string_hh_mm_ss;
  const core::TrustedTime& time = core::trusted_time();
  const std::string_view is_fixing = core::string_bool(time.is_local_time_fix_in_process);
  const std::optional<Datetime> next_life = core::timers().restore_live.get();

  std::string text = row("local time:", local_now().to_string());
  text += row("correct time:", core::time_is_correct() ? core::time_correct_get().to_string() : kAbsent);
  text += row("local time delta:", time.local_time_delta);
  text += row("fix local time:", is_fixing);
  text += row("live timer time:", next_life ? next_life->to_string() : kAbsent);
  text += row("live timer:", time_left(next_life, localisation::date_string_mm_ss));
  text += row("live ads timer:", time_left(core::timers().live_ads_cooldown.get(), date_string_hh_mm_ss));
  text += row("---------------", "");
  text += row("is local fix proc", is_fixing);
  text += row("is_online:", core::is_device_online_strict());
  text += row("is_online_strict:", core::is_device_online_strict());
  text += row("is_network_conn:", core::is_device_online());
  return text + row("endless_live_tmr:", time_left(core::timers().endless_live.get(), date_string_hh_mm_ss));
}

std::string progress_rows() {
  const std::optional<shell::StoryWait> wait = shell::ports().story_status().wait;
  const std::string pair =
      wait ? fmt::format("[ {},{} ]", core::to_text(wait->seconds), core::to_text(wait->due.days)) : kAbsent;

  std::string text = row("message delay:", pair);
  text += row("message timer:", wait ? time_left(wait->due, localisation::date_string_mm_ss) : kAbsent);
  text += row("PlayHour:", core::time_play_hours());
  return text + row("PlayDate:", core::time_hours_since_first_launch());
}

std::string plot_key_rows() {
  std::string text = "-------plotkeys-------\n";
  for (const std::string& name : story::plot_database().plot_key_names) {
    text += fmt::format("{} : {}\n", name, core::string_bool(story::plot_key_get(name)));
  }
  // No line break here, unlike the rows above, so that the measured text does not end in an empty
  // line.
  return text + "----------------------";
}

}  // namespace

void o_clock_overlay::on_draw_gui() {
  if (!core::debug_is_debug_mode() || !is_key_held(letter_key('T'))) return;
  constexpr Vec2 kMargin{10, 10};
  constexpr double kPanelAlpha = 0.8;
  const std::string text = clock_rows() + progress_rows() + plot_key_rows();
  // The margin counts twice, once for each side: text of 300 by 400 gets a panel of 320 by 420.
  draw_rect({Vec2{}, text_size(text, core::f_mono) + kMargin * 2}, {kWhite, kPanelAlpha});
  draw_text(text, kMargin, {.font = core::f_mono});
}

}  // namespace app
