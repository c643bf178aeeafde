/*
 * Gathers faults in the story's texts, first in the graph's own and then in each language's table.
 * check_story_texts gives every shown message to check_text, then calls check_table for each
 * language code. A table's text goes through compare_text, which holds it against the node's own
 * text, and then through the same check_text. Both split a text into parts, and check_part judges
 * one part at a time. Findings go into the one Faults passed down, so a fault in one text does not
 * keep the next from being checked.
 */
#include <fmt/core.h>

#include <algorithm>
#include <regex>
#include <set>
#include <utility>

#include "core/fonts.h"
#include "drive/check/story.h"
#include "localisation/language.h"
#include "messenger/chat/layout.h"
#include "messenger/chat/message_painter.h"
#include "runtime/data_folders.h"
#include "runtime/text.h"
#include "runtime/utf8.h"
#include "story/chat_message.h"

// A text of any language must play like the graph's own: the same parts, pictures, notices and placeholders,
// drawn from the fonts, and answers that fit where they are offered.
namespace drive {
using story::MessageKind;
using story::PlotDatabase;
using story::PlotNode;
namespace {

// Where a text comes from: a dialog file, or a language's table.
struct TextSource {
  std::string file;
  std::string_view language;
};

void add_text_fault(Faults& faults, const TextSource& source, const PlotNode& node, std::string_view fault) {
  faults.add(source.file, node_place(node), fault);
}

// What a part shows besides its words: its kind, and the name of its picture, file or pause.
std::string part_shape(std::string_view text) {
  // The name is part of the result, so a translation with another picture differs from the graph:
  // "photo a" against "photo b". A name that cannot be read becomes empty, and the kind alone
  // still counts.
  switch (part_kind(text)) {
    case MessageKind::pause: return "pause " + story::message_text_get_empty(text).value_or("");
    case MessageKind::file: return "file " + story::message_text_get_file(text).value_or("");
    case MessageKind::video: return "video " + story::message_text_get_video(text).value_or("");
    case MessageKind::photo: return "photo " + story::message_text_get_photo(text).value_or("");
    case MessageKind::group_notice: return "notice";
    case MessageKind::text: break;
  }
  return "text";
}

// The names between pairs of at signs, paired as the filling pairs them.
std::vector<std::string> placeholders(std::string_view text) {
  std::vector<std::string> names;
  // The search goes on behind the closing sign, so that sign never opens another pair: "@a@b@c@"
  // gives a and c. "@@" gives an empty name, and a last sign without a partner is ignored.
  for (std::size_t first = text.find('@'); first != std::string_view::npos;) {
    const std::size_t second = text.find('@', first + 1);
    if (second == std::string_view::npos) break;
    names.emplace_back(text.substr(first + 1, second - first - 1));
    first = text.find('@', second + 1);
  }
  return names;
}

// Splits first, so a sign in one part cannot pair with one in the next. Sorting lets a translation
// name its placeholders in another order, while duplicates stay, so each must occur as often as in
// the graph.
std::vector<std::string> node_placeholders(std::string_view text) {
  std::vector<std::string> names;
  for (const story::MessagePart& part : story::message_split(text))
    std::ranges::move(placeholders(part.text), std::back_inserter(names));
  std::ranges::sort(names);
  return names;
}

// Lists each missing character once, in code point order and with a space before it, such as "
// U+00E9 U+4E2D"; empty if the face has them all. Control characters such as line breaks are
// passed over.
std::string missing_glyphs(std::string_view text, runtime::Face face) {
  std::set<char32_t> missing;
  for (const char32_t c : runtime::utf8_decode(text)) {
    if (c >= U' ' && !runtime::has_glyph(face, c)) missing.insert(c);
  }
  std::string listed;
  for (const char32_t c : missing) listed += fmt::format(" U+{:04X}", static_cast<std::uint32_t>(c));
  return listed;
}

void check_part(const PlotNode& node, std::string_view part, const TextSource& source, Faults& faults) {
  const MessageKind kind = part_kind(part);
  if (kind == MessageKind::group_notice && !part.starts_with("GROUP:")) {
    add_text_fault(faults, source, node, "a notice part must begin with GROUP:");
  }
  for (const std::string& name : placeholders(part)) {
    if (!story::story_variable(name)) add_text_fault(faults, source, node, fmt::format("no story variable @{}@", name));
  }
  // Only a closed pair counts: "@name@, hello" is a fault, while a lone sign, as in "@ home",
  // passes.
  if (part.starts_with('@') && !placeholders(part).empty()) {
    add_text_fault(faults, source, node, "a placeholder stands at the start of a part");
  }
  // Story texts never pass through the interface lookup, which would leave such markup standing.
  static const std::regex kMarkup(R"(%[A-Za-z0-9_]+%|\{[0-9]+\})");
  // Finds "%ok_1%" and "{0}", but not "100%", which has no closing sign, nor "50% or 60%", where
  // spaces stand between the signs.
  if (std::regex_search(part.begin(), part.end(), kMarkup)) {
    add_text_fault(faults, source, node, "interface markup (%key% or {0}) in a story text");
  }
  // Notices and file parts are held against the bold chat face, plain words against the regular
  // one; the other kinds skip the glyph test. The part is tested as written, with placeholder
  // names and not the values that replace them.
  const bool is_bold = kind == MessageKind::group_notice || kind == MessageKind::file;
  if (kind == MessageKind::text || is_bold) {
    const std::string missing = missing_glyphs(part, is_bold ? core::f_chat_bold.face : core::f_chat.face);
    if (!missing.empty()) add_text_fault(faults, source, node, "characters that the chat font lacks:" + missing);
  }
}

// Measures the answer as the messenger lays it out, on a copy of the node that carries the text
// under test, so the graph itself stays unchanged.
void check_answer_fits(const PlotNode& node, std::string_view text, const TextSource& source, Faults& faults) {
  PlotNode shown = node;
  shown.text = text;
  // Without the lock, the size is that of the answer as it looks when unlocked.
  shown.reputation_lock.reset();
  const runtime::Vec2 size = messenger::measure_answer(story::message_convert_to_answer(shown));
  // The padding is taken off on both sides: a view 700 wide with a padding of 20 would leave 660.
  // An answer of exactly the widest size still fits.
  const double widest = core::view_w() - 2 * messenger::kPaddingHorizontal;
  if (size.y <= messenger::kAnswerSpaceHeight && size.x <= widest) return;
  add_text_fault(faults, source, node,
                 fmt::format("the answer is {:.0f} x {:.0f}, larger than its area of {:.0f} x {:.0f}", size.x, size.y,
                             widest, messenger::kAnswerSpaceHeight));
}

void check_text(const PlotNode& node, std::string_view text, const TextSource& source, Faults& faults) {
  const auto separators = [](std::string_view t, std::string_view s) {
    std::size_t count = 0;
    // Steps on by one character, not by the length of the separator, so that matches may overlap.
    // In "\n---\n---\n" both separators share the middle line break and both are counted. In
    // "\n----\n" the dashes count twice and the full separator not at all, which makes it a fault.
    for (std::size_t at = t.find(s); at != std::string_view::npos; at = t.find(s, at + 1)) ++count;
    return count;
  };
  if (separators(text, "---") != separators(text, "\n---\n")) {
    add_text_fault(faults, source, node, "\"---\" stands other than as a part separator on a line of its own");
  }
  for (const story::MessagePart& part : story::message_split(text)) check_part(node, part.text, source, faults);
  // Only what the player says is measured, since only that is offered as an answer.
  if (node.is_player()) check_answer_fits(node, text, source, faults);
}

// Against the node's own text.
void compare_text(const PlotNode& node, std::string_view text, const TextSource& source, Faults& faults) {
  const auto own = story::message_split(node.text);
  const auto parts = story::message_split(text);
  if (own.size() != parts.size()) {
    add_text_fault(faults, source, node, fmt::format("{} parts, where the graph has {}", parts.size(), own.size()));
    // Parts are compared by their index, so with different counts the pairs would mean nothing and
    // the loop could run past the shorter list.
    return;
  }
  for (std::size_t i = 0; i < own.size(); ++i) {
    const std::string expected = part_shape(own[i].text);
    const std::string found = part_shape(parts[i].text);
    if (expected == found) continue;
    add_text_fault(faults, source, node,
                   fmt::format("part {} is a {}, where the graph has a {}", i + 1, found, expected));
  }
  // Compared over the whole message, so a placeholder may move to another part in translation.
  if (node_placeholders(text) != node_placeholders(node.text)) {
    add_text_fault(faults, source, node, "the placeholders differ from the graph's");
  }
}

// Tells whether a message needs a translation at all: one made only of pictures, videos, files and
// pauses may be left out of a table.
bool has_words(const PlotNode& node) {
  const auto parts = story::message_split(node.text);
  return std::ranges::any_of(parts, [](const story::MessagePart& part) {
    const MessageKind kind = part_kind(part.text);
    return kind == MessageKind::text || kind == MessageKind::group_notice;
  });
}

// Decides both which graph texts are checked and which nodes a table may have a text for.
bool shows_text(const PlotNode& node) {
  return node.is_message() && !story::message_is_pass(node) && !node.text.empty();
}

void check_table(const PlotDatabase& story, std::string_view code, Faults& faults) {
  const TextSource source{localisation::story_table_file(code), code};
  const auto file = runtime::data_folders().read(source.file);
  if (!file) {
    faults.add(source.file, "the story text table is missing");
    // One fault for the file stands in for a "no text" fault on every message.
    return;
  }
  const auto parsed = localisation::parse_story_table(*file);
  // Problems in parsing do not end the check; whatever was parsed is still compared below.
  for (const std::string& problem : parsed.problems) faults.add(source.file, problem);
  for (const auto& [tab_name, texts] : parsed.table) {
    if (!story.find_tab(tab_name)) faults.add(source.file, tab_name, "texts for a tab that the story lacks");
  }
  for (const story::PlotTab& tab : story.tabs) {
    const auto found = parsed.table.find(tab.name());
    const std::vector<std::string> none;
    // A tab that the table lacks is treated as one with no texts, so each of its messages with
    // words is reported as untranslated further down.
    const std::vector<std::string>& texts = found == parsed.table.end() ? none : found->second;
    for (std::size_t id = 0; id < texts.size(); ++id) {
      // The list is indexed by node id, so ids without a text leave empty entries, which count as
      // absent.
      if (texts[id].empty()) continue;
      const PlotNode* node = tab.find(static_cast<int>(id));
      if (!node || !shows_text(*node)) {
        faults.add(source.file, fmt::format("{} {}", tab.name(), id), "a text for no message of the graph");
        continue;
      }
      compare_text(*node, texts[id], source, faults);
      check_text(*node, texts[id], source, faults);
    }
    for (const PlotNode& node : tab.nodes()) {
      // cmp_less compares the signed id with the unsigned size by value. It also holds for a
      // negative id, so the second test must come before the indexing. With five texts, ids 0 to 4
      // may be looked up.
      const bool has_text = std::cmp_less(node.id, texts.size()) && node.id >= 0 && !texts[node.id].empty();
      if (shows_text(node) && has_words(node) && !has_text)
        add_text_fault(faults, source, node, "no text in this language");
    }
  }
}

}  // namespace

// Graph texts are reported under their dialog file and translations under their table, so the same
// bad text in both places gives a fault for each.
void check_story_texts(const PlotDatabase& story, Faults& faults) {
  for (const story::PlotTab& tab : story.tabs) {
    const TextSource source{dialog_file(tab.name()), {}};
    for (const PlotNode& node : tab.nodes()) {
      if (shows_text(node)) check_text(node, node.text, source, faults);
    }
  }
  for (const std::string_view code : localisation::language_codes) check_table(story, code, faults);
}

}  // namespace drive
