// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/conversion.h"

#include <cmath>

namespace converter {

ConversionChanges ConvertRows(const RowFactors& factors, int source, std::string_view typed,
                              std::string_view pattern, const format::Regional& regional) {
  ConversionChanges changes;
  // Emptying the source box (its factor is empty) leaves nothing to convert, so the
  // typed value and the source factor are the same for every row.
  const auto x = format::ConvertToNumber(typed, regional);
  const auto fs = format::ConvertToNumber(factors.at(static_cast<std::size_t>(source)), regional);
  for (int i = 0; i < kRowCount; ++i) {
    const std::string& factor = factors[static_cast<std::size_t>(i)];
    RowChange& change = changes[static_cast<std::size_t>(i)];
    if (factor.empty()) {
      change.value = std::string();
    }
    change.nameAndValue = (i == source) ? TextColour::Blue : TextColour::Black;
    const auto fi = format::ConvertToNumber(factor, regional);
    if (i != source && fi && x && fs && *fs != 0) {
      const double product = *fi * *x;
      const double v = product / *fs;
      if (std::isfinite(product) && std::isfinite(v)) {
        change.value = format::FormatValue(v, pattern, regional);
      }
    }
    if (fi && *fi == 1) {
      change.nameAndValue = TextColour::Red;
      change.factorTurnsRed = true;
    }
  }
  return changes;
}

}  // namespace converter
