#include "converter/category_clipboard.h"

#include "store/records.h"

namespace converter {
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
  return std::string(store::TrimSpaces(line));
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

std::string CategoryClipboardText(std::string_view title, std::span<const std::string> names,
                                  std::span<const std::string> values) {
  std::vector<std::vector<std::string>> rows;
  rows.reserve(names.size());
  for (std::size_t r = 0; r < names.size(); ++r) {
    rows.push_back({names[r], r < values.size() ? values[r] : std::string()});
  }
  return TabSeparatedText(title, rows);
}

}  // namespace converter
