/*
 * Reads both kinds of text table in one forward pass, a line at a time. read_statements cuts the
 * source into lines, skips those that only group, and hands the rest to a callback, which takes
 * the line apart with a Statement and returns a problem or nothing. The story callback keeps the
 * array being filled from one line to the next, so there the order matters: array, texts, then the
 * tab that receives them. Problems are gathered with their line numbers and reading goes on.
 */
#include <fmt/core.h>

#include <charconv>
#include <utility>

#include "localisation/table_format.h"

namespace localisation {
namespace {

// Far beyond any story; keeps a mistyped length from exhausting memory.
constexpr std::size_t kMaxSlots = 1'000'000;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kNotUnderstood = "not a statement of a text table";

// What is wrong with a line, or nothing.
using Problem = std::optional<std::string>;

// Takes one line apart from left to right. Each `take` consumes its piece if it comes next.
class Statement {
 public:
  explicit Statement(std::string_view line) : rest_(line) {}

  bool is(std::string_view line) const { return rest_ == line; }
  bool is_over() const { return rest_.empty(); }

  // A literal that does not match leaves the line as it was, so a caller can try another form
  // next.
  bool take(std::string_view literal) {
    if (!rest_.starts_with(literal)) return false;
    rest_.remove_prefix(literal.size());
    return true;
  }

  // Takes digits without a sign or blanks before them. A number too large for size_t is consumed,
  // yet gives false.
  bool take_number(std::size_t& number) {
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
    rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
    return error == std::errc{};
  }

  // Appends the unescaped text up to the closing quote. On false, after a missing quote or an
  // unknown escape, `text` may already hold a part, so the caller has to drop it.
  bool take_text(std::string& text) {
    if (!take("\"")) return false;
    while (true) {
      // Plain runs are copied whole. Stopping at backslashes too keeps an escaped quote from
      // ending the text.
      const std::size_t stop = rest_.find_first_of("\"\\");
      if (stop == std::string_view::npos) return false;
      text += rest_.substr(0, stop);
      rest_.remove_prefix(stop);
      if (take("\"")) return true;
      if (!take_escape(text)) return false;
    }
  }

 private:
  bool take_escape(std::string& text) {
    if (take("\\n")) {
      text += '\n';
    } else if (take("\\\"")) {
      text += '"';
    } else if (take("\\\\")) {
      text += '\\';
    } else {
      return false;
    }
    return true;
  }

  std::string_view rest_;
};

std::string_view trimmed(std::string_view line) {
  constexpr std::string_view kBlanks = " \t\r";
  const std::size_t first = line.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(kBlanks) - first + 1);
}

bool only_groups(std::string_view line) {
  return line.empty() || line.starts_with("#region") || line.starts_with("#endregion");
}

// Hands `read` every statement between the opening and the closing one of the table `name`.
template <class Read>
std::vector<std::string> read_statements(std::string_view source, std::string_view name, Read read) {
  const std::string opening = fmt::format("{} = {{}}", name);
  const std::string closing = fmt::format("return {}", name);
  // Left in place, the mark would make the first line differ from `opening`, and it would be
  // reported as a bad statement.
  if (source.starts_with(kByteOrderMark)) source.remove_prefix(kByteOrderMark.size());

  std::vector<std::string> problems;
  bool is_open = false;
  int line_number = 0;
  while (!source.empty()) {
    // npos is the largest size, so a last line without a line feed runs to the end of the source.
    const std::size_t length = std::min(source.find('\n'), source.size());
    const std::string_view line = trimmed(source.substr(0, length));
    source.remove_prefix(std::min(length + 1, source.size()));
    ++line_number;

    if (only_groups(line)) continue;
    // Any statement after the closing line opens the table again, so the closing line has to be
    // the last one that counts. An empty source never opens it.
    is_open = line != closing;
    if (line == opening || line == closing) continue;
    if (const Problem problem = read(Statement(line))) {
      problems.push_back(fmt::format("line {}: {}", line_number, *problem));
    }
  }
  if (is_open) problems.push_back(fmt::format("line {}: ends before \"{}\"", line_number, closing));
  return problems;
}

Problem read_entry(Statement line, InterfaceTable& table) {
  std::string key;
  std::string text;
  if (!(line.take("map[") && line.take_text(key) && line.take("] = ") && line.take_text(text) && line.is_over())) {
    return std::string(kNotUnderstood);
  }
  // The later text wins even though the repetition is reported. The key is copied, not moved,
  // because the message still needs it.
  if (table.insert_or_assign(key, std::move(text)).second) return {};
  return fmt::format("{} is set twice", key);
}

// `texts` is the array being filled, which a later statement stores under its tab's name.
Problem read_story_statement(Statement line, std::vector<std::string>& texts, StoryTable& table) {
  std::size_t number = 0;
  std::string text;
  if (line.take("arr[")) {
    if (!(line.take_number(number) && line.take("] = ") && line.take_text(text) && line.is_over())) {
      return std::string(kNotUnderstood);
    }
    // array(352, "") takes ids 0 to 351; 352 is refused here.
    if (number >= texts.size()) return fmt::format("id {} is outside its array", number);
    texts[number] = std::move(text);
  } else if (line.take("arr = array(")) {
    if (!(line.take_number(number) && line.is(", \"\")"))) return std::string(kNotUnderstood);
    // Checked before the array is touched, so a refused length leaves `texts` as it was.
    if (number > kMaxSlots) return fmt::format("an array of {} texts is too long", number);
    texts.assign(number, "");
  } else if (line.take("map_of_translated_plot[") && line.take_text(text) && line.is("] = arr")) {
    // Leaves `texts` empty, so a text that comes before the next array is reported as outside it
    // and cannot slip into another tab.
    table[text] = std::exchange(texts, {});
  } else {
    return std::string(kNotUnderstood);
  }
  return {};
}

}  // namespace

ParsedTable<InterfaceTable> parse_interface_table(std::string_view source) {
  ParsedTable<InterfaceTable> parsed;
  parsed.problems = read_statements(source, "map", [&](Statement line) { return read_entry(line, parsed.table); });
  return parsed;
}

ParsedTable<StoryTable> parse_story_table(std::string_view source) {
  ParsedTable<StoryTable> parsed;
  std::vector<std::string> texts;
  parsed.problems = read_statements(source, "map_of_translated_plot",
                                    [&](Statement line) { return read_story_statement(line, texts, parsed.table); });
  return parsed;
}

}  // namespace localisation
