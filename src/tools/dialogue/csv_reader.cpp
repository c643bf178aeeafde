/*
 * Turns the bytes of a CSV file into a rectangular grid of texts and numbers. `csv_parse` drops
 * the byte-order mark, decodes the bytes and hands the characters to a `CsvParser`, whose `read`
 * has to come before `finish`. A cell gathers in `pending_` until a delimiter, a row end or the
 * end of the input closes it, and only then becomes a text or a number. `finish` moves the grid
 * out, so a parser serves for one file.
 */
#include "tools/dialogue/csv_reader.h"

#include <fmt/core.h>

#include <charconv>

#include "core/to_text.h"
#include "platform/files.h"
#include "runtime/diagnostics.h"
#include "runtime/utf8.h"

namespace tools {
namespace {

constexpr char32_t kLineFeed = 10;
constexpr char32_t kCarriageReturn = 13;
constexpr char32_t kBackslash = U'\\';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A plus sign, an exponent or a space is not among them, so "+3" and "1e5" stay texts.
bool is_number_character(char32_t character) {
  return character == U'-' || character == U'.' || (character >= U'0' && character <= U'9');
}

// Each lead byte says how many bytes follow; those give six bits each, whatever their top bits say. Any other
// byte stands for the character of its own value. Nothing is read past the end.
std::u32string decode_by_hand(std::string_view bytes) {
  std::u32string characters;
  for (std::size_t at = 0; at < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[at++]);
    char32_t code = lead;
    int following = 0;
    // The bytes C3 A9 give 3 from the lead and 41 from the next byte: 3 * 64 + 41 = 233, the
    // letter é.
    if ((lead & 0xE0U) == 0xC0U) {
      code = lead & 0x1FU;
      following = 1;
    } else if ((lead & 0xF0U) == 0xE0U) {
      code = lead & 0x0FU;
      following = 2;
    } else if ((lead & 0xF8U) == 0xF0U) {
      code = lead & 0x07U;
      following = 3;
    }
    for (; following > 0 && at < bytes.size(); --following) {
      code = (code << 6U) | (static_cast<unsigned char>(bytes[at++]) & 0x3FU);
    }
    characters += code;
  }
  return characters;
}

// A text that passed the test for numbers but is none, such as "", "-" or "1.2.3", reads as 0.
double number_of(std::string_view text) {
  double number = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
  // `from_chars` reads "1.2.3" as 1.2 without a fault and stops at the second dot; only the test
  // of `end` catches that.
  return fault == std::errc() && end == text.data() + text.size() ? number : 0;
}

}  // namespace

std::string CsvGrid::text(std::size_t column, std::size_t row) const {
  const CsvCell& value = cell(column, row);
  if (const auto* number = std::get_if<double>(&value)) return core::to_text(*number);
  return std::get<std::string>(value);
}

// One call's state: a quoted section is open or not, and a cell is being read into `pending_`.
class CsvParser {
 public:
  explicit CsvParser(const CsvOptions& options) : options_(options), is_decimal_(!options.force_strings) {
    grid_.rows_.emplace_back();
    grid_.given_.push_back(0);
  }

  void read(std::u32string_view characters) {
    for (std::size_t at = 0; at < characters.size(); ++at) {
      previous_ = current_;
      current_ = characters[at];
      if (current_ != options_.string_delimiter) {
        take(current_);
      } else if (at + 1 < characters.size() && in_string_ && characters[at + 1] == current_) {
        pending_ += current_;
        is_decimal_ = false;
        ++at;
      } else {
        in_string_ = !in_string_;
        // Quotes make the cell a text whatever it holds: 12 is a number, "12" is not.
        is_decimal_ = false;
      }
    }
  }

  CsvGrid finish() {
    // A last cell without a row end after it is still pending here. If it is empty it is not
    // counted, so a final line "a," gives one cell.
    if (!pending_.empty()) end_cell();
    fill_out_row();
    // A row end at the close of the file has opened a row that got no cells, and that row is
    // dropped. A lone row stays, so an empty file gives one row with one empty text.
    if (sheet_width_ == 0 && grid_.rows_.size() >= 2) {
      grid_.rows_.pop_back();
      grid_.given_.pop_back();
    }
    return std::move(grid_);
  }

 private:
  void take(char32_t character) {
    const bool is_row_end =
        options_.newline_alt ? character == kLineFeed : character == kLineFeed && previous_ == kCarriageReturn;
    // Its carriage return has already joined the text.
    if (is_row_end && in_string_ && !options_.newline_alt) return;
    if (!in_string_ && (character == options_.cell_delimiter || is_row_end)) {
      end_cell();
      // The backslash has already joined the text, so it is overwritten: backslash and n become
      // one carriage return. The test of the text's end matters when the backslash is itself the
      // cell delimiter and never joined.
      if (is_row_end) end_row();
    } else if (previous_ == kBackslash && character == U'n' && pending_.ends_with(kBackslash)) {
      pending_.back() = kCarriageReturn;
    } else if (!in_string_ && (character == kCarriageReturn || character == kLineFeed)) {
      // Outside quotes a line break that ends no row vanishes: without `newline_alt`, a and b with
      // a lone line feed between them read as "ab".
      return;
    } else {
      if (!is_number_character(character)) is_decimal_ = false;
      pending_ += character;
    }
  }

  void end_cell() {
    // The width grows by one at a time, so one empty text for each earlier row keeps them level.
    // The current row is left out because it gets its own cell below.
    if (++sheet_width_ > grid_.width_) {
      grid_.width_ = sheet_width_;
      for (std::size_t row = 0; row + 1 < grid_.rows_.size(); ++row) grid_.rows_[row].emplace_back(std::string());
    }
    const std::string text = runtime::utf8_encode(pending_);
    // A bare empty cell passes as a number and becomes 0, while a quoted one stays an empty text.
    // With `force_strings` both are empty texts.
    grid_.rows_.back().push_back(is_decimal_ ? CsvCell(number_of(text)) : CsvCell(text));
    grid_.given_.back() = sheet_width_;
    pending_.clear();
    in_string_ = false;
    is_decimal_ = !options_.force_strings;
  }

  void end_row() {
    fill_out_row();
    sheet_width_ = 0;
    grid_.rows_.emplace_back();
    grid_.given_.push_back(0);
  }

  void fill_out_row() { grid_.rows_.back().resize(grid_.width_, std::string()); }

  // A reference, so the options must outlive the parser.
  const CsvOptions& options_;
  CsvGrid grid_;
  bool in_string_ = false;
  std::u32string pending_;
  bool is_decimal_;
  char32_t current_ = 0;
  char32_t previous_ = 0;
  std::size_t sheet_width_ = 0;
};

CsvGrid csv_parse(std::string_view bytes, const CsvOptions& options, std::string_view file_name) {
  // Left in place, the mark would become the first character of the first cell and keep it from
  // being a number.
  if (bytes.starts_with(kByteOrderMark)) {
    bytes.remove_prefix(kByteOrderMark.size());
  } else {
    runtime::debug_output(
        fmt::format("CAUTION: csv_to_grid: {}: CSV file might not be UTF-8 encoded (no BOM)", file_name));
  }
  CsvParser parser(options);
  parser.read(decode_by_hand(bytes));
  return parser.finish();
}

CsvGrid kivra_csv_import(std::string_view file_name, const CsvOptions& options) {
  const std::optional<std::string> bytes = platform::files().read(file_name);
  if (!bytes) throw runtime::Error(fmt::format("{}: the file is missing", platform::files().path_of(file_name)));
  return csv_parse(*bytes, options, file_name);
}

}  // namespace tools
