// SPDX-License-Identifier: GPL-3.0-or-later
// FormatValue with any double, any date/time serial and any pattern text. The fixed
// patterns of the converter's choices also read back within their rounding.
#include <cmath>
#include <string>

#include "format/display_choice.h"
#include "format/format.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  const double value = input.Double();
  const std::uint8_t choice = input.Byte();
  const format::Regional& regional = fuzz::PickRegional(choice);
  const std::string_view pattern = input.Rest();

  format::FormatValue(value, pattern, regional);
  format::FormatValue(format::DateTime{value}, pattern, regional);

  const int decimals = choice % 15;
  if (std::isfinite(value) && std::fabs(value) < 1e300) {
    const std::optional<double> read = format::ConvertToNumber(
        format::FormatValue(value, format::GroupedPattern(decimals), regional), regional);
    fuzz::Require(read && std::fabs(*read - value) <=
                              0.5000001 * std::pow(10.0, -decimals) + std::fabs(value) * 1e-14);
  }
  return 0;
}
