// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "converter/category.h"
#include "format/format.h"

// Whether a category's display choice lets every unit be read: typing 1 beside the
// base unit must show each other shown unit whole inside its value box and to at
// least 3 significant digits (within 0.5 % of the converted value), or exactly.
namespace converter {

// The value box is 2200 twips wide; its sunken border and inner margin take 3 pixels
// a side, and a digit of the design face (bold 8.25-point MS Sans Serif) is 7 pixels.
// Separators are narrower, so counting every character as a digit keeps a margin.
inline constexpr int kValueBoxWidthTwips = 2200;
inline constexpr int kValueBoxInsetTwips = 90;
inline constexpr int kDesignDigitWidthTwips = 105;
inline constexpr int kValueBoxCharacters =
    (kValueBoxWidthTwips - kValueBoxInsetTwips) / kDesignDigitWidthTwips;

struct UnreadableValue {
  int slot = 0;
  std::string name;
  std::string shown;  // the value box's text after typing 1 beside the base unit
  bool tooWide = false;
  bool tooCoarse = false;
};

// The shown units whose value breaks the rule under `choice`, in slot order. A
// category without a shown base unit has nothing to judge and gives none.
// Length with "4": Picometre shows "1,000,000,000,000.0000" (too wide), Mile "0.0006"
// (one significant digit).
std::vector<UnreadableValue> UnreadableValues(const CategorySlots& slots, std::string_view choice,
                                              const format::Regional& regional);

// The fixed choice with the fewest decimals under which every value is readable,
// else the scientific one with the fewest; nothing when none is.
std::optional<std::string> ReadableDisplayChoice(const CategorySlots& slots,
                                                 const format::Regional& regional);

}  // namespace converter
