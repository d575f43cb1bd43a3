// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace converter {

// The 26 display choices of the converter, in their list order.
inline constexpr std::string_view kDisplayChoices[] = {
    "Default", "0",     "1",     "Sci 1",  "2",     "Sci 2", "3",     "Sci 3", "4",
    "Sci 4",   "5",     "Sci 5", "6",      "Sci 6", "7",     "Sci 7", "8",     "Sci 8",
    "9",       "Sci 9", "10",    "Sci 10", "11",    "12",    "13",    "14"};

// The pattern the converter formats with: "4" -> "##,##0.0000", "Sci 2" -> "0.00 E-00",
// anything else (including "Default" and "") -> "" (the general form).
std::string PatternForDisplayChoice(std::string_view choice);

}  // namespace converter
