/*
 * Plays one random deed on a support::Session for each call of act() and returns a line that
 * describes it. Before choosing, act() ends an outage whose time has come and closes a save notice
 * if one is shown; otherwise a weighted table of member pointers picks the deed. The draws come
 * from a generator that the caller owns and shares, so their order matters for repeating a run.
 * The two outage deeds leave behind a flag and a common end frame, which later calls compare with
 * the session's frame count.
 */
#include "drive/monkey/hands.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "localisation/interface_text.h"
#include "platform/config.h"
#include "platform/platform.h"
#include "runtime/engine.h"
#include "runtime/input.h"
#include "runtime/world.h"
#include "shell/pop_up.h"

namespace drive {
namespace {

using runtime::Key;
using runtime::Vec2;

// In frames, as are the two limits below. One draw in ten in wait() goes beyond it, up to ten
// times as far.
constexpr int kLongestWait = 90;
constexpr int kLongestDrag = 30;
constexpr int kLongestOutage = 600;
// One tap in this many is let through when the chosen text is the restart entry.
constexpr int kRestartOdds = 50;
// Ten days.
constexpr double kLongestClockJump = 864'000;

// Backspace fills 4 of the 15 places, so an even draw gives it 4/15 and each other key 1/15.
const std::array kKeys{Key::backspace,
                       Key::backspace,
                       Key::backspace,
                       Key::backspace,
                       Key::enter,
                       Key::escape,
                       Key::space,
                       Key::left,
                       Key::up,
                       Key::del,
                       Key::tab,
                       runtime::letter_key('D'),
                       runtime::letter_key('R'),
                       runtime::letter_key('T'),
                       runtime::letter_key('A')};

// Besides names and junk, the forms of the developers' prompts on the dial pad.
const std::array<std::string, 14> kAnswers{"",
                                           "Alex",
                                           "0000",
                                           "*#06#",
                                           "12345678901234567890",
                                           "Ünïcødé ✓",
                                           "\b\b",
                                           "quendrel",
                                           std::string(300, 'x'),
                                           "T_Michael,1",
                                           "T_Nobody,99999999999",
                                           "T_Michael,",
                                           "0-5",
                                           "-3"};

const std::array<std::string, 7> kLinks{"quendrel://phone",
                                        "quendrel://promo_",
                                        "quendrel://promo_ABC",
                                        "quendrel://",
                                        "https://example.com/",
                                        "",
                                        "quendrel://phone?number=%00%ff"};

// Beside plain names there are a suffix that is no number, a number too big for 32 bits and a JSON
// object that breaks off.
const std::array<std::string, 8> kPushes{"new_dialog_0", "new_dialog_7", "new_dialog_x",      "new_dialog_99999999999",
                                         "reward_coins", "new_message",  "all_lives_restore", "{\"junk\":"};

}  // namespace

// The weights are shares of their sum, which is 96, so tap_text gets 30/96 or about 31%. act()
// adds them up itself, so a weight can change alone; a new row also needs a larger array size here
// and in the class.
const std::array<Hands::Deed, 16> Hands::kDeeds{{
    {30, &Hands::tap_text},
    {15, &Hands::tap_anywhere},
    {12, &Hands::drag},
    {12, &Hands::wait},
    {10, &Hands::press_key},
    {2, &Hands::hold_win_key},
    {4, &Hands::type},
    {2, &Hands::wheel},
    {1, &Hands::pinch},
    {1, &Hands::cut_network},
    {1, &Hands::cut_server},
    {2, &Hands::jump_clocks},
    {1, &Hands::shift_device_clock},
    {1, &Hands::open_link},
    {1, &Hands::open_push},
    {1, &Hands::steer_services},
}};

std::string Hands::act() {
  end_outages();
  if (std::optional<std::string> deed = close_save_notice()) return *deed;
  int total = 0;
  for (const Deed& deed : kDeeds) total += deed.weight;
  // The walk below takes off each weight it passes. A pick of 50 passes tap_text, leaving 20, then
  // tap_anywhere, leaving 5, and stops at drag, as 5 is below 12.
  int pick = number(0, total - 1);
  for (const Deed& deed : kDeeds) {
    if (pick < deed.weight) return (this->*deed.run)();
    pick -= deed.weight;
  }
  // The pick is below the sum of the weights, so the loop returns first; this line only gives the
  // function a value on each path.
  return wait();
}

// Both ends can be drawn, so picking an index needs size - 1 as the high end. low must not exceed
// high.
int Hands::number(int low, int high) { return std::uniform_int_distribution(low, high)(chance_); }

double Hands::real(double low, double high) { return std::uniform_real_distribution(low, high)(chance_); }

// The point stays at least one unit short of the view's width and height, so it falls inside the
// view.
Vec2 Hands::anywhere() {
  const Vec2 size = game_.engine().view_size;
  return {real(0, size.x - 1), real(0, size.y - 1)};
}

// Both cuts share one end frame, which the later cut overwrites, and both are lifted together: a
// network cut until frame 500 followed by a server cut until 700 ends for both at the first act()
// from frame 700 on. This is checked only between deeds, so a long deed can stretch an outage.
void Hands::end_outages() {
  if (!is_outage() || game_.frames_run() < outage_ends_at_) return;
  is_network_off_ = is_server_off_ = false;
  game_.set_network(true);
  game_.set_server(true);
}

// A player reads that saving has stopped or that saved data was damaged, and taps the notice away.
std::optional<std::string> Hands::close_save_notice() {
  // The notices are told from other pop-ups by their header, so the captions are looked up in the
  // interface's language on each call.
  const std::string trouble = localisation::language_interface_get_string("%save_trouble_pop_up_caption%");
  const std::string losses = localisation::language_interface_get_string("%lost_files_pop_up_caption%");
  for (const shell::o_ui_pop_up_window* window : runtime::all<shell::o_ui_pop_up_window>()) {
    const shell::PopUp& notice = window->content();
    if (window->state() != shell::o_ui_pop_up_window::State::shown || notice.choices.empty()) continue;
    if (notice.header != trouble && notice.header != losses) continue;
    const auto texts = game_.texts();
    // The search runs from the back, so of several equal texts the last in the list is tapped.
    const auto button =
        std::ranges::find(texts.rbegin(), texts.rend(), notice.choices.front().text, &runtime::DrawnText::text);
    // The notice is up but its button is not among the drawn texts; returning nothing lets act()
    // go on to a random deed.
    if (button == texts.rend()) return std::nullopt;
    game_.tap(button->box.centre());
    return "closes the notice: " + notice.header;
  }
  return std::nullopt;
}

// Starting the story over undoes the save that the run began on, so it is a rare choice.
bool Hands::passes_over(const std::string& text) {
  // The draw is made only when the text matches, so other texts use up nothing from the generator.
  // Of the values 1 to 50 only 1 lets the tap through.
  return text == localisation::language_interface_get_string("%menu_settings_restart%") && number(1, kRestartOdds) > 1;
}

// Chooses evenly among the drawn texts, whether or not they react to a tap. With nothing drawn it
// taps a random point instead, as the index draw needs at least one text.
std::string Hands::tap_text() {
  const auto texts = game_.texts();
  if (texts.empty()) return tap_anywhere();
  const auto& chosen = texts[static_cast<std::size_t>(number(0, static_cast<int>(texts.size()) - 1))];
  if (passes_over(chosen.text)) return wait();
  game_.tap(chosen.box.centre());
  // Only the first line of the text is reported, to keep the deed on one line. Without a line
  // break find() gives npos, and substr() then takes the whole text.
  return "tap-text " + chosen.text.substr(0, chosen.text.find('\n'));
}

std::string Hands::tap_anywhere() {
  const Vec2 at = anywhere();
  game_.tap(at);
  return fmt::format("tap {:.0f} {:.0f}", at.x, at.y);
}

// Mostly swipes up, down or sideways from a point, as scrolling and the board's lines need; sometimes anywhere.
std::string Hands::drag() {
  const Vec2 from = anywhere();
  Vec2 to = anywhere();
  // Two draws in three replace the free end point by a swipe of up to 400 units along one axis, in
  // either direction. That end is not clamped, so it may lie outside the view.
  if (number(0, 2) > 0) {
    const double length = real(-400, 400);
    to = number(0, 1) == 0 ? Vec2{from.x, from.y + length} : Vec2{from.x + length, from.y};
  }
  const int frames = number(2, kLongestDrag);
  game_.drag(from, to, frames);
  return fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f} in {}", from.x, from.y, to.x, to.y, frames);
}

std::string Hands::wait() {
  // One draw in ten waits for 90 to 900 frames, the others for 1 to 90.
  const int frames = number(0, 9) == 0 ? number(kLongestWait, 10 * kLongestWait) : number(1, kLongestWait);
  game_.wait(frames);
  return fmt::format("wait {}", frames);
}

std::string Hands::press_key() {
  const Key key = one_of(kKeys);
  game_.key(key);
  return fmt::format("key {}", static_cast<int>(key));
}

// The desktop's key that wins a level, held for a while as a player might lean on it.
std::string Hands::hold_win_key() {
  // The key goes down and up within this one deed, so the next deed does not begin with it held.
  const int frames = number(1, kLongestWait);
  game_.hold(runtime::letter_key('W'));
  game_.wait(frames);
  game_.let_go(runtime::letter_key('W'));
  return fmt::format("hold W for {}", frames);
}

// Sometimes one of the configured service codes.
std::string Hands::type() {
  const platform::ServiceCodes& codes = platform::config().service_codes;
  const std::array<std::string, 7> code_answers{codes.dump_save,
                                                codes.toggle_debug_mode,
                                                codes.special_offer_1,
                                                codes.restore_last_snapshot,
                                                codes.restore_backup_snapshot,
                                                codes.delete_snapshots,
                                                codes.problem_report};
  // One draw in four takes a service code. one_of() returns a reference into the array it is
  // given, so code_answers has to be a named local that lives as long as answer.
  const std::string& answer = number(0, 3) == 0 ? one_of(code_answers) : one_of(kAnswers);
  // When the session does not take the text, the turn is spent on tap_text(), and its description
  // is returned instead.
  if (!game_.type(answer)) return tap_text();
  return "type " + answer;
}

std::string Hands::wheel() {
  const int notches = number(-5, 5);
  game_.wheel(notches);
  return fmt::format("wheel {}", notches);
}

// Both touches end within the deed, the second finger before the press, so no finger stays down
// for the next deed.
std::string Hands::pinch() {
  const Vec2 first = anywhere();
  const Vec2 second = anywhere();
  game_.press(first);
  game_.second_finger(second);
  game_.move(anywhere());
  game_.second_finger(std::nullopt);
  game_.release();
  return "pinch";
}

std::string Hands::cut_network() {
  is_network_off_ = true;
  // The end lies 1 to 600 frames ahead in this session's own frame count; end_outages() does the
  // lifting.
  outage_ends_at_ = game_.frames_run() + number(1, kLongestOutage);
  game_.set_network(false);
  return "network off";
}

std::string Hands::cut_server() {
  is_server_off_ = true;
  outage_ends_at_ = game_.frames_run() + number(1, kLongestOutage);
  game_.set_server(false);
  return "server off";
}

// The app is away for anything from a second to ten days.
std::string Hands::jump_clocks() {
  // Drawing the exponent evenly gives short and long absences the same chance per order of
  // magnitude: 0 gives 1 second, the middle of the range about 930 seconds, the top ten days. An
  // even draw of the seconds would nearly always skip hours or days.
  const double seconds = std::exp(real(0, std::log(kLongestClockJump)));
  game_.skip(seconds);
  return fmt::format("skip {:.0f}", seconds);
}

// The player sets the device's clock, either way.
std::string Hands::shift_device_clock() {
  // Drawn evenly, unlike the skip in jump_clocks(), and half the draws set the clock back.
  const double seconds = real(-kLongestClockJump, kLongestClockJump);
  game_.shift_device_clock(seconds);
  return fmt::format("device clock {:+.0f}", seconds);
}

std::string Hands::open_link() {
  const std::string& link = one_of(kLinks);
  game_.open_link(link);
  game_.wait();
  return "link " + link;
}

std::string Hands::open_push() {
  const std::string& data = one_of(kPushes);
  game_.open_push(data);
  game_.wait();
  return "open-push " + data;
}

std::string Hands::steer_services() {
  auto& phone = game_.platform();
  using Store = platform::SimulatedStore::Behaviour;
  using Video = platform::SimulatedVideo::Behaviour;
  using Cloud = platform::SimulatedCloud::Behaviour;
  // These behaviours are not reset after the deed; they shape the deeds that follow until this one
  // is drawn again.
  phone.store.set_behaviour(
      one_of(std::array{Store::sell, Store::fail, Store::cancel, Store::leave_pending, Store::down}));
  phone.rewarded_video.set_behaviour(
      one_of(std::array{Video::play, Video::fail, Video::close_early, Video::leave_pending}));
  phone.cloud.set_behaviour(one_of(std::array{Cloud::work, Cloud::fail, Cloud::decline_sign_in, Cloud::down}));
  // Half the time, purchases left pending earlier are settled now, so that they can complete long
  // after they were begun.
  if (number(0, 1) == 0) phone.store.settle_pending();
  return "services changed";
}

}  // namespace drive
