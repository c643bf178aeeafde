/*
 * Shows queued dialogs one at a time over the game's window. The front of the queue is the dialog
 * that is drawn and receives input; closing it posts its answer and brings up the next. update()
 * and draw() read the front unchecked, so they may run only while is_open() is true. Both take
 * their rectangles from lay_out(), which keeps the tappable areas where the buttons are drawn.
 */
#include "platform/window_dialogs.h"

#include <algorithm>

#include "runtime/draw.h"
#include "runtime/input_state.h"
#include "runtime/text.h"
#include "runtime/utf8.h"
#include "runtime/view.h"

namespace platform {
namespace {

using namespace runtime;

constexpr Font kFont{Face::regular, 27};
constexpr Font kButtonFont{Face::medium, 28};
constexpr double kWidth = 540;
constexpr double kMargin = 30;
constexpr double kFieldHeight = 64;
constexpr double kFieldPadding = 14;
constexpr double kButtonHeight = 80;
constexpr double kRadius = 24;
constexpr double kFieldRadius = 10;
// A pasted level is kilobytes long, and only its end fits the field.
constexpr int kMostShownCharacters = 80;
constexpr Paint kVeil{kBlack, 0.45};
constexpr Color kAccent = color_hex(0x485372);
constexpr Color kRule = color_hex(0xD3D8DE);
constexpr Color kSelection = color_hex(0xC9DAF5);

struct Layout {
  Rect box;
  Rect field;
  Rect cancel;
  Rect ok;
};

// Stacks the prompt, the optional field and the buttons, with the offsets measured from the top of
// the box. For a prompt 60 high the field starts at 120; the buttons start at 214 with a field and
// at 120 without, which makes the box 294 or 200 high.
Layout lay_out(const std::string& prompt, bool has_field) {
  const double inner_width = kWidth - 2 * kMargin;
  const double field_top = 2 * kMargin + text_height(prompt, kFont, inner_width);
  const double buttons_top = field_top + (has_field ? kFieldHeight + kMargin : 0);
  const Rect box = Rect::around(view_rect().centre(), {kWidth, buttons_top + kButtonHeight});
  // Without a field this has no width, and OK spans the whole box.
  const Rect cancel{box.x, box.y + buttons_top, has_field ? kWidth / 2 : 0, kButtonHeight};
  return {box,
          {box.x + kMargin, box.y + field_top, inner_width, kFieldHeight},
          cancel,
          {cancel.right(), cancel.y, kWidth - cancel.w, kButtonHeight}};
}

void draw_field(Rect field, const std::string& text, bool is_selected) {
  draw_rect_outline(field, kAccent, 2, kFieldRadius);
  const Rect inside = field.grown(-kFieldPadding);
  // Slightly larger than the text area, so that the caret at its edge is not cut off.
  const Clip clip(inside.grown(2));
  const std::string shown = utf8_substring(text, utf8_length(text) - kMostShownCharacters, kMostShownCharacters);
  const double width = text_width(shown, kFont);
  // The text is drawn leftwards from this point, where the caret stands. With 450 of room, a text
  // 100 wide starts at the left edge; one 600 wide ends at the right edge and has its first 150
  // clipped.
  const double end = inside.x + std::min(width, inside.w);
  if (is_selected) draw_rect({end - width, inside.y, width, inside.h}, kSelection);
  draw_text(shown, {end, inside.centre().y}, {.font = kFont, .anchor = Anchor::right});
  draw_line({end, inside.y}, {end, inside.bottom()}, kAccent, 2);
}

void draw_button(Rect button, std::string_view label) {
  draw_line(button.position(), {button.right(), button.y}, kRule);
  draw_text(label, button.centre(), {.font = kButtonFont, .color = kAccent, .anchor = Anchor::centre});
}

bool was_pressed(const InputFrame& input, Key key) { return input.keys_pressed[static_cast<std::size_t>(key)]; }

}  // namespace

DialogId WindowDialogs::ask_text(std::string_view prompt, std::string_view initial_text) {
  return queue_.emplace_back(Dialog{DialogId{++last_id_}, std::string(prompt), std::string(initial_text), true}).id;
}

DialogId WindowDialogs::show_message(std::string_view message) {
  return queue_.emplace_back(Dialog{DialogId{++last_id_}, std::string(message), "", false}).id;
}

void WindowDialogs::update(const InputFrame& input) {
  // Comes before the check for Enter, so that characters typed in the same frame are part of the
  // answer.
  if (queue_.front().has_field) edit(input.typed);
  // The touch that opened the dialog must not also close it.
  has_seen_press_ |= input.pointer.is_pressed;
  const Layout layout = lay_out(queue_.front().prompt, queue_.front().has_field);
  const auto is_tapped = [&](Rect button) {
    return has_seen_press_ && input.pointer.is_released && button.contains(input.pointer.position);
  };
  // The return matters: close() removes the front dialog, so going on could close the next one
  // too, or read an empty queue.
  if (was_pressed(input, Key::enter) || is_tapped(layout.ok)) return close(true);
  if (was_pressed(input, Key::escape) || is_tapped(layout.cancel)) close(false);
}

void WindowDialogs::edit(std::string_view typed) {
  Dialog& dialog = queue_.front();
  for (const char c : typed) {
    // A text shown to be copied, such as an exported level, leaves the window this way.
    if (c == kCopyRequest) {
      clipboard_.copy(dialog.text);
      continue;
    }
    // The first edit discards the whole initial text; later ones add to what was typed.
    if (std::exchange(dialog.is_selected, false)) dialog.text.clear();
    if (c == '\b') {
      dialog.text = utf8_substring(dialog.text, 0, utf8_length(dialog.text) - 1);
    } else if (static_cast<unsigned char>(c) >= ' ') {
      // Compared as unsigned because the bytes of a non-ASCII UTF-8 character are 0x80 or more,
      // and would count as negative where char is signed. Appended one after another, they form
      // the character again. Tabs and line breaks are dropped.
      dialog.text += c;
    }
  }
}

void WindowDialogs::close(bool is_confirmed) {
  const Dialog& dialog = queue_.front();
  // Must come before the pop, as "dialog" refers into the queue. A cancelled dialog answers with
  // no text at all, which differs from confirming an empty one.
  events_.post(DialogAnswer{dialog.id, is_confirmed ? std::optional(dialog.text) : std::nullopt});
  queue_.pop_front();
  // The next dialog in the queue needs a press of its own before a release can close it.
  has_seen_press_ = false;
}

void WindowDialogs::draw() {
  const Dialog& dialog = queue_.front();
  const Layout layout = lay_out(dialog.prompt, dialog.has_field);
  draw_rect(view_rect(), kVeil);
  draw_rounded_rect(layout.box, kRadius, kWhite);
  draw_text(dialog.prompt, {layout.box.centre().x, layout.box.y + kMargin},
            {.font = kFont, .anchor = Anchor::top, .wrap = layout.field.w});
  draw_button(layout.ok, "OK");
  if (!dialog.has_field) return;
  draw_field(layout.field, dialog.text, dialog.is_selected);
  draw_button(layout.cancel, "Cancel");
  draw_line(layout.ok.position(), {layout.ok.x, layout.ok.bottom()}, kRule);
}

}  // namespace platform
