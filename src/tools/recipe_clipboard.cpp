// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/recipe_clipboard.h"

#include <algorithm>
#include <vector>

#include "format/tab_separated.h"

namespace tools {

std::string RecipeClipboardText(const Recipe& recipe, const PerComponent<std::string>& percentages,
                                std::string_view total) {
  std::vector<std::vector<std::string>> rows;
  for (std::size_t row = 0; row < percentages.size(); ++row) {
    std::vector<std::string> cells = {recipe.names[row], recipe.weights[row], percentages[row]};
    if (std::any_of(cells.begin(), cells.end(),
                    [](const std::string& text) { return !format::OneLine(text).empty(); })) {
      rows.push_back(std::move(cells));
    }
  }
  rows.push_back({"Total Weight", std::string(total)});
  return format::TabSeparatedText(recipe.title, rows);
}

}  // namespace tools
