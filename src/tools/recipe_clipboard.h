// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "tools/percentage.h"

namespace tools {

// The recipe as the percentage sheet shows it, for pasting into a spreadsheet: the
// title, one tab-separated line of name, weight and percentage per component, and
// "Total Weight" with the total last. A component whose three boxes are all empty is
// left out.
std::string RecipeClipboardText(const Recipe& recipe, const PerComponent<std::string>& percentages,
                                std::string_view total);

}  // namespace tools
