#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Reads the spreadsheets that translators send back.
namespace tools {

struct CsvOptions {
  // Every cell stays text; otherwise a cell made only of digits, "-" and "." is a number.
  bool force_strings = false;
  char32_t cell_delimiter = U',';
  char32_t string_delimiter = U'"';
  // A line feed alone ends a row. Otherwise only a carriage return and a line feed do.
  bool newline_alt = false;
};

using CsvCell = std::variant<std::string, double>;

// Cells by (column, row) from 0. A row is as wide as the widest one, filled out with empty texts.
class CsvGrid {
 public:
  std::size_t width() const { return width_; }
  std::size_t height() const { return rows_.size(); }
  const CsvCell& cell(std::size_t column, std::size_t row) const { return rows_[row][column]; }
  // The cell as text: a number as it is written in a shown text.
  std::string text(std::size_t column, std::size_t row) const;
  // How many cells the file itself gave the row, before it was filled out.
  std::size_t cells_in_row(std::size_t row) const { return given_[row]; }

 private:
  friend class CsvParser;

  std::size_t width_ = 1;
  std::vector<std::vector<CsvCell>> rows_;
  std::vector<std::size_t> given_;
};

// The bytes of a CSV file. `file_name` only names it in the caution line for a file without a byte-order mark.
CsvGrid csv_parse(std::string_view bytes, const CsvOptions& options, std::string_view file_name);

// Reads a file of the save folder, or one with an absolute path. A missing file is a runtime::Error.
CsvGrid kivra_csv_import(std::string_view file_name, const CsvOptions& options = {});

}  // namespace tools
