// SPDX-License-Identifier: GPL-3.0-or-later
// The three number readers and the whole-number conversion on any text, in a chosen
// region: no fault, and the readers agree with one another.
#include <cmath>

#include "format/format.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  const format::Regional& regional = fuzz::PickRegional(input.Byte());
  const std::string_view text = input.Rest();

  const std::optional<double> number = format::ConvertToNumber(text, regional);
  fuzz::Require(format::IsNumberText(text, regional) == number.has_value());
  fuzz::Require(!number || std::isfinite(*number));

  const std::optional<std::int16_t> whole = format::ConvertToInteger(text, regional);
  fuzz::Require(!whole || (number && std::fabs(*number - *whole) <= 0.5));

  fuzz::Require(!std::isnan(format::ParseLeadingNumber(text)));

  // A number read shows in the general form, and that text reads back as the same
  // number to 15 digits; only values that round up past the largest double cannot.
  if (number && std::fabs(*number) <= 1.79769313486231e308) {
    const std::string shown = format::NumberToText(*number, regional);
    const std::optional<double> again = format::ConvertToNumber(shown, regional);
    fuzz::Require(again && format::NumberToText(*again, regional) == shown);
  }
  return 0;
}
