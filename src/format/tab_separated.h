// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Text for the clipboard that a spreadsheet pastes into columns: a title line, then
// one line per row with its cells separated by tabs. Lines end in "\n", which
// spreadsheets on every platform take as the end of a row.
namespace format {

// A text on one line: each run of line breaks and tabs, with the blanks beside it,
// becomes one space, and blanks at both ends go. "Fuel\r\nconsumption" ->
// "Fuel consumption".
std::string OneLine(std::string_view text);

// The title, then the rows; every cell is put on one line first, so a stray tab or
// line break cannot shift the columns.
std::string TabSeparatedText(std::string_view title, const std::vector<std::vector<std::string>>& rows);

}  // namespace format
