// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/display_choice.h"

#include "format/display_choice.h"

namespace converter {

std::string PatternForDisplayChoice(std::string_view choice) {
  if (const auto decimals = format::DecimalsChoice(choice)) {
    return format::GroupedPattern(*decimals);
  }
  // "Sci 1" to "Sci 10", its digits read as strictly as a decimals choice.
  constexpr std::string_view kSci = "Sci ";
  constexpr int kMostSciDigits = 10;
  if (choice.substr(0, kSci.size()) == kSci) {
    const auto digits = format::DecimalsChoice(choice.substr(kSci.size()));
    if (digits && *digits >= 1 && *digits <= kMostSciDigits) {
      return "0." + std::string(static_cast<std::size_t>(*digits), '0') + " E-00";
    }
  }
  return {};
}

}  // namespace converter
