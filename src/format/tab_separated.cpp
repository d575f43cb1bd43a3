// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/tab_separated.h"

namespace format {
namespace {

bool IsBreak(char c) { return c == '\r' || c == '\n' || c == '\t'; }

}  // namespace

std::string OneLine(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsBreak(text[i])) {
      line += text[i];
      continue;
    }
    while (!line.empty() && line.back() == ' ') {
      line.pop_back();
    }
    while (i + 1 < text.size() && (text[i + 1] == ' ' || IsBreak(text[i + 1]))) {
      ++i;
    }
    line += ' ';
  }
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos) {
    return {};
  }
  return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

std::string TabSeparatedText(std::string_view title, const std::vector<std::vector<std::string>>& rows) {
  std::string text = OneLine(title) + '\n';
  for (const std::vector<std::string>& cells : rows) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (i > 0) {
        text += '\t';
      }
      text += OneLine(cells[i]);
    }
    text += '\n';
  }
  return text;
}

}  // namespace format
