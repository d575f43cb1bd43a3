// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tools {

// The recipe as the percentage sheet shows it, for pasting into a spreadsheet: the
// title, one tab-separated line of name, weight and percentage per component, and
// "Total Weight" with the total last. A component whose three boxes are all empty is
// left out. The spans hold the boxes' texts in row order.
std::string RecipeClipboardText(std::string_view title, std::span<const std::string> names,
                                std::span<const std::string> weights,
                                std::span<const std::string> percentages, std::string_view total);

}  // namespace tools
