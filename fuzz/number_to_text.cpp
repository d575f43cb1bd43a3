// SPDX-License-Identifier: GPL-3.0-or-later
// The general number form of any double: short, and read back by ConvertToNumber as
// the same 15 digits.
#include <cmath>

#include "format/format.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  const double value = input.Double();
  const format::Regional& regional = fuzz::PickRegional(input.Byte());
  const std::string text = format::NumberToText(value, regional);
  fuzz::Require(!text.empty() && text.size() <= 24);
  if (std::isfinite(value) && std::fabs(value) <= 1.79769313486231e308) {
    const std::optional<double> read = format::ConvertToNumber(text, regional);
    fuzz::Require(read && format::NumberToText(*read, regional) == text);
  }
  return 0;
}
