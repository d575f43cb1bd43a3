// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/recipe_clipboard.h"

#include <algorithm>
#include <vector>

#include "format/tab_separated.h"

namespace tools {

std::string RecipeClipboardText(std::string_view title, std::span<const std::string> names,
                                std::span<const std::string> weights,
                                std::span<const std::string> percentages, std::string_view total) {
  const auto cell = [](std::span<const std::string> column, std::size_t row) {
    return row < column.size() ? column[row] : std::string();
  };
  std::vector<std::vector<std::string>> rows;
  const std::size_t count = std::max({names.size(), weights.size(), percentages.size()});
  for (std::size_t row = 0; row < count; ++row) {
    std::vector<std::string> cells = {cell(names, row), cell(weights, row), cell(percentages, row)};
    if (std::any_of(cells.begin(), cells.end(),
                    [](const std::string& text) { return !format::OneLine(text).empty(); })) {
      rows.push_back(std::move(cells));
    }
  }
  rows.push_back({"Total Weight", std::string(total)});
  return format::TabSeparatedText(title, rows);
}

}  // namespace tools
