// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/category_clipboard.h"

#include <vector>

#include "format/tab_separated.h"

namespace converter {

std::string CategoryClipboardText(std::string_view title, std::span<const std::string> names,
                                  std::span<const std::string> values) {
  std::vector<std::vector<std::string>> rows;
  rows.reserve(names.size());
  for (std::size_t r = 0; r < names.size(); ++r) {
    rows.push_back({names[r], r < values.size() ? values[r] : std::string()});
  }
  return format::TabSeparatedText(title, rows);
}

}  // namespace converter
