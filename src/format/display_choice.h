// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The display choices the converter and the percentage sheet offer, as patterns.
namespace format {

// A choice of "0" to "14", compared whole and exactly: "04", " 4" and "15" are not.
std::optional<int> DecimalsChoice(std::string_view choice);

// "##,##0" followed, for 1 to 14 decimals, by a point and that many zeros.
std::string GroupedPattern(int decimals);

}  // namespace format
