// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "converter/category.h"
#include "format/format.h"

namespace converter {

// What one conversion does to one row.
struct RowChange {
  std::optional<std::string> value;  // the value box's new text; nothing keeps it
  TextColour nameAndValue = TextColour::Black;
  bool factorTurnsRed = false;  // otherwise the factor box keeps its colour
};

// The texts of the factor boxes, row by row.
using RowFactors = std::array<std::string, kRowCount>;
using ConversionChanges = std::array<RowChange, kRowCount>;

// Converts `typed`, the text of row `source`'s value box, into every other row: a value x in a unit
// of factor fs is fi * x / fs in a unit of factor fi, formatted with `pattern`.
// A row without factor loses its value (the source row too); a row whose result
// cannot be computed (non-numeric texts, fs = 0, overflow) keeps its text; the
// source row's value is never rewritten. Colours: the base unit (factor exactly 1)
// red, else the source row blue, else black.
ConversionChanges ConvertRows(const RowFactors& factors, int source, std::string_view typed,
                              std::string_view pattern, const format::Regional& regional);

}  // namespace converter
