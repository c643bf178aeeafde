/*
 * Reads a script line by line and carries out each line on a Session, writing answers to the given
 * stream. run_line() splits a line into a command name and the rest, finds the name in kCommands
 * and calls its function with a Call, which holds the session, the stream and the rest of the
 * line. The functions parse that text through Call's methods, which throw BadUsage when it does
 * not fit, while a failed expectation throws Error. run_script() adds the line's number and text
 * to either and throws it on, so the first failure ends the script.
 */
#include "drive/script.h"

#include <fmt/core.h>

#include <cmath>
#include <iostream>
#include <map>
#include <sstream>

#include "app/command_line.h"
#include "platform/platform.h"
#include "runtime/diagnostics.h"
#include "runtime/maths.h"

namespace drive {
namespace {

using namespace runtime;
using app::BadUsage;

// Writes a line break as a backslash and an n, so that each printed text takes up one line of
// output.
std::string on_one_line(std::string_view text) {
  std::string line;
  for (const char c : text) line += c == '\n' ? "\\n" : std::string(1, c);
  return line;
}

void expect(bool holds, const std::string& failure) {
  if (!holds) throw Error(failure);
}

// One line of a script, with what it acts on.
struct Call {
  support::Session& game;
  std::ostream& out;
  std::string text;

  template <class Number, std::size_t Count>
  std::array<Number, Count> numbers() const {
    std::array<Number, Count> values{};
    std::istringstream words(text);
    for (Number& value : values) words >> value;
    // The first test catches missing or malformed numbers, the second anything left over. For one
    // int, "3.5" fails: reading stops after the 3, and ".5" remains as an extra word. Reaching the
    // end of the text while reading the last number does not count as a failure of the stream.
    if (std::string extra; !words || words >> extra) throw BadUsage(fmt::format("expected {} number(s)", Count));
    return values;
  }
  template <class Number>
  Number amount() const {
    const Number value = numbers<Number, 1>()[0];
    // Zero passes.
    if (value < 0) throw BadUsage("expected no negative number");
    return value;
  }
  Vec2 point() const {
    const auto [x, y] = numbers<double, 2>();
    return {x, y};
  }
  Key key() const {
    if (const auto known = key_named(text)) return *known;
    throw BadUsage("no such key");
  }
  bool is_on() const {
    // Only these two exact words are taken, so a slip such as "On" is an error rather than off.
    if (text != "on" && text != "off") throw BadUsage("expected on or off");
    return text == "on";
  }
  template <class Value>
  Value one_of(const std::map<std::string, Value>& choices) const {
    if (const auto found = choices.find(text); found != choices.end()) return found->second;
    // The message lists the accepted words in the map's alphabetical order.
    std::string names;
    for (const auto& choice : choices) names += " " + choice.first;
    throw BadUsage("expected one of:" + names);
  }
};

void print_texts(const Call& call) {
  for (const DrawnText& drawn : call.game.texts()) {
    const Vec2 centre = drawn.box.centre();
    // The columns are the rounded centre and the text, parted by tabs; the two numbers can serve
    // as the point of a later tap command.
    call.out << fmt::format("{}\t{}\t{}\n", round_to_int(centre.x), round_to_int(centre.y), on_one_line(drawn.text));
  }
}

void print_pixel(const Call& call) {
  const Color color = call.game.pixel(call.point());
  call.out << fmt::format("#{:02X}{:02X}{:02X}\n", color.r, color.g, color.b);
}

void print_outbox(const Call& call) {
  for (const std::string& line : call.game.take_outbox()) call.out << line << '\n';
}

void drag(const Call& call) {
  const auto [x1, y1, x2, y2] = call.numbers<double, 4>();
  call.game.drag({x1, y1}, {x2, y2});
}

void expect_file(const Call& call) {
  // The name ends at the first space, and the rest, spaces included, is the part to look for:
  // "a.json two words" looks for "two words" in a.json.
  const std::string name = call.text.substr(0, call.text.find(' '));
  // Without a space the name is the whole text, and name.size() + 1 would lie past its end, where
  // substr() throws. The cap gives an empty part instead, which is found in any file, so the
  // command then only asks that the file exists.
  const std::string part = call.text.substr(std::min(name.size() + 1, call.text.size()));
  const auto bytes = platform::files().read(name);
  // The failure message carries the file's whole contents, or says that it is missing.
  expect(bytes && bytes->find(part) != std::string::npos, "the file is " + bytes.value_or("missing"));
}

void steer_store(const Call& call) {
  using enum platform::SimulatedStore::Behaviour;
  call.game.platform().store.set_behaviour(call.one_of<platform::SimulatedStore::Behaviour>(
      {{"ok", sell}, {"fail", fail}, {"cancel", cancel}, {"pending", leave_pending}, {"down", down}}));
}

void steer_video(const Call& call) {
  using enum platform::SimulatedVideo::Behaviour;
  // Takes the store's words where they apply: cancel stands for closing the video early. There is
  // no down here, so that word is refused with the list of choices.
  call.game.platform().rewarded_video.set_behaviour(call.one_of<platform::SimulatedVideo::Behaviour>(
      {{"ok", play}, {"fail", fail}, {"cancel", close_early}, {"pending", leave_pending}}));
}

void steer_cloud(const Call& call) {
  using enum platform::SimulatedCloud::Behaviour;
  // Here cancel stands for declining to sign in, and there is no pending.
  call.game.platform().cloud.set_behaviour(call.one_of<platform::SimulatedCloud::Behaviour>(
      {{"ok", work}, {"fail", fail}, {"cancel", decline_sign_in}, {"down", down}}));
}

void print_pushes(const Call& call) {
  for (const auto& [push, due] : call.game.platform().pushes.queue()) {
    call.out << fmt::format("{}\t{}\t{}\t{}\n", due.to_string(), push.data, push.title, on_one_line(push.text));
  }
}

// The values are plain function pointers, so the lambdas can capture nothing, and what a command
// needs must come through its Call. A command whose session method reports success as a bool wraps
// it in expect(), which turns false into an Error.
const std::map<std::string, void (*)(const Call&)> kCommands = {
    {"wait", [](const Call& c) { c.game.wait(c.amount<int>()); }},
    {"tap", [](const Call& c) { c.game.tap(c.point()); }},
    {"press", [](const Call& c) { c.game.press(c.point()); }},
    {"move", [](const Call& c) { c.game.move(c.point()); }},
    {"release", [](const Call& c) { c.game.release(); }},
    {"drag", drag},
    {"wheel", [](const Call& c) { c.game.wheel(c.numbers<int, 1>()[0]); }},
    {"key", [](const Call& c) { c.game.key(c.key()); }},
    {"hold", [](const Call& c) { c.game.hold(c.key()); }},
    {"let-go", [](const Call& c) { c.game.let_go(c.key()); }},
    {"type", [](const Call& c) { expect(c.game.type(c.text), "no dialog is open"); }},
    {"wait-text", [](const Call& c) { expect(c.game.wait_text(c.text), "the text never appeared"); }},
    {"tap-text", [](const Call& c) { expect(c.game.tap_text(c.text), "the text is not on the screen"); }},
    {"expect-no-text", [](const Call& c) { expect(!c.game.has_text(c.text), "the text is on the screen"); }},
    {"expect-file", expect_file},
    {"expect-no-file", [](const Call& c) { expect(!platform::files().exists(c.text), "the file exists"); }},
    {"skip", [](const Call& c) { c.game.skip(c.amount<double>()); }},
    {"network", [](const Call& c) { c.game.set_network(c.is_on()); }},
    {"server", [](const Call& c) { c.game.set_server(c.is_on()); }},
    {"link", [](const Call& c) { c.game.open_link(c.text); }},
    {"open-push", [](const Call& c) { c.game.open_push(c.text); }},
    {"open-due-push", [](const Call& c) { expect(c.game.platform().pushes.open_due(), "no push is due"); }},
    {"pushes", print_pushes},
    {"store", steer_store},
    {"settle-purchases", [](const Call& c) { c.game.platform().store.settle_pending(); }},
    {"video", steer_video},
    {"cloud", steer_cloud},
    {"echo", [](const Call& c) { c.out << c.text << '\n'; }},
    {"texts", print_texts},
    {"pixel", print_pixel},
    {"screenshot", [](const Call& c) { c.game.screenshot(c.text); }},
    {"file", [](const Call& c) { c.out << on_one_line(platform::files().read(c.text).value_or("missing")) << '\n'; }},
    {"outbox", print_outbox},
};

void run_line(support::Session& game, std::ostream& out, const std::string& line) {
  std::istringstream words(line);
  std::string name;
  // Blank lines and comments do nothing. The name is read past leading spaces, so an indented #
  // starts a comment too.
  if (!(words >> name) || name.starts_with('#')) return;
  const auto command = kCommands.find(name);
  if (command == kCommands.end()) throw BadUsage("no such command");
  Call call{game, out};
  // std::ws drops the spaces before the argument. The line feed is already gone, so stopping at
  // '\r' cuts off the carriage return of a file with Windows line endings. For a command without
  // an argument the text stays empty.
  std::getline(words >> std::ws, call.text, '\r');
  command->second(call);
  // Whoever reads the output through a pipe gets this command's answer before the next line is
  // read.
  out.flush();
}

}  // namespace

void run_script(support::Session& game, std::istream& script, std::ostream& out) {
  std::string line;
  // Blank lines and comments are counted too, so the number matches the line in the script.
  for (int number = 1; std::getline(script, line); ++number) {
    const auto located = [&](const std::exception& error) {
      return fmt::format("line {}: {}: {}", number, line, error.what());
    };
    try {
      run_line(game, out, line);
    } catch (const BadUsage& error) {
      // Two handlers keep the two types apart for the caller, who can still tell a badly written
      // script from a failed expectation. Exceptions of other types pass through without the
      // line's number.
      throw BadUsage(located(error));
    } catch (const Error& error) {
      throw Error(located(error));
    }
  }
}

}  // namespace drive
