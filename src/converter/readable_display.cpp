// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/readable_display.h"

#include <cmath>
#include <utility>

#include "converter/conversion.h"
#include "converter/display_choice.h"

namespace converter {
namespace {

// A relative error of at most half a unit in the third significant digit.
constexpr double kTolerance = 0.005;
constexpr int kLeastSignificantDigits = 3;

std::size_t Characters(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  }
  return count;
}

// The digits from the first non-zero one to the end of the mantissa: "0.0006" has 1,
// "1,000" 4, "1.23 E-04" 3.
int SignificantDigits(std::string_view shown) {
  const std::string_view mantissa = shown.substr(0, shown.find(" E"));
  int digits = 0;
  bool leading = true;
  for (const char c : mantissa) {
    if (c >= '0' && c <= '9') {
      leading = leading && c == '0';
      digits += leading ? 0 : 1;
    }
  }
  return digits;
}

// The number a value box shows; the scientific forms have a blank before their E.
std::optional<double> ShownNumber(std::string shown, const format::Regional& regional) {
  if (const std::size_t blank = shown.find(" E"); blank != std::string::npos) {
    shown.erase(blank, 1);
  }
  return format::ConvertToNumber(shown, regional);
}

}  // namespace

std::vector<UnreadableValue> UnreadableValues(const CategorySlots& slots, std::string_view choice,
                                              const format::Regional& regional) {
  const std::vector<int> shown = ShownSlots(slots, regional);
  RowFactors factors;
  std::optional<int> baseRow;
  for (std::size_t r = 0; r < shown.size(); ++r) {
    factors[r] = slots[static_cast<std::size_t>(shown[r])].Value;
    if (!baseRow && IsBaseFactor(factors[r], regional)) {
      baseRow = static_cast<int>(r);
    }
  }
  std::vector<UnreadableValue> unreadable;
  if (!baseRow) {
    return unreadable;
  }
  const ConversionChanges changes =
      ConvertRows(factors, *baseRow, "1", PatternForDisplayChoice(choice), regional);
  for (std::size_t r = 0; r < shown.size(); ++r) {
    const std::optional<std::string>& text = changes[r].value;
    const std::optional<double> exact = format::ConvertToNumber(factors[r], regional);
    // The base row keeps what was typed; a row without a numeric factor shows nothing.
    if (static_cast<int>(r) == *baseRow || !text || text->empty() || !exact) {
      continue;
    }
    const std::optional<double> read = ShownNumber(*text, regional);
    const bool isExact = read && *read == *exact;
    UnreadableValue value;
    value.tooWide = Characters(*text) > static_cast<std::size_t>(kValueBoxCharacters);
    value.tooCoarse = !isExact && (!read || SignificantDigits(*text) < kLeastSignificantDigits ||
                                   std::fabs(*read - *exact) > kTolerance * std::fabs(*exact));
    if (value.tooWide || value.tooCoarse) {
      value.slot = shown[r];
      value.name = slots[static_cast<std::size_t>(shown[r])].Name;
      value.shown = *text;
      unreadable.push_back(std::move(value));
    }
  }
  return unreadable;
}

std::optional<std::string> ReadableDisplayChoice(const CategorySlots& slots,
                                                 const format::Regional& regional) {
  // Fixed choices first, then scientific ones, each kind with the fewest decimals first.
  for (const bool scientific : {false, true}) {
    for (const std::string_view choice : kDisplayChoices) {
      if (choice == "Default" || choice.starts_with("Sci ") != scientific) {
        continue;
      }
      if (UnreadableValues(slots, choice, regional).empty()) {
        return std::string(choice);
      }
    }
  }
  return std::nullopt;
}

}  // namespace converter
