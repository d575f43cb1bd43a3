// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/display_choice.h"

#include "format/text_scan.h"

namespace format {

// Checks a typed number of decimals and builds the grouped number pattern for such a number; a
// missing choice comes back as nullopt, not as 0.
std::optional<int> DecimalsChoice(std::string_view choice) {
  constexpr int kMostDecimals = 14;
  // Two characters at most keep the value small, and the zero test leaves one spelling per number.
  if (choice.empty() || choice.size() > 2 || (choice.size() == 2 && choice[0] == '0')) {
    return std::nullopt;
  }
  int value = 0;
  for (const char c : choice) {
    if (!IsDigit(c)) {
      return std::nullopt;
    }
    value = value * 10 + (c - '0');
  }
  if (value > kMostDecimals) {
    return std::nullopt;
  }
  return value;
}

std::string GroupedPattern(int decimals) {
  std::string pattern = "##,##0";
  if (decimals > 0) {
    pattern += '.';
    pattern.append(static_cast<std::size_t>(decimals), '0');
  }
  return pattern;
}

}  // namespace format
