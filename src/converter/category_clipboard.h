// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace converter {

// The open category as its window shows it: the title, then each shown unit's name
// and its value box's text, row by row. `names` and `values` hold the shown rows only,
// in row order; a missing value is an empty cell.
std::string CategoryClipboardText(std::string_view title, std::span<const std::string> names,
                                  std::span<const std::string> values);

}  // namespace converter
