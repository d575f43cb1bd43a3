// SPDX-License-Identifier: GPL-3.0-or-later
// The date reader on any text: IsDateText and ConvertToDate agree, a date read has
// parts in their ranges, and its long forms read back.
#include <string>

#include "format/format.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  const format::Regional& regional = fuzz::PickRegional(input.Byte());
  const std::string_view text = input.Rest();

  const std::optional<format::DateTime> date = format::ConvertToDate(text, regional);
  fuzz::Require(format::IsDateText(text, regional) == date.has_value());
  if (date) {
    fuzz::Require(date->Month() >= 1 && date->Month() <= 12 && date->Day() >= 1 && date->Day() <= 31);
    fuzz::Require(date->Hour() >= 0 && date->Hour() <= 23 && date->Minute() >= 0 && date->Minute() <= 59 &&
                  date->Second() >= 0 && date->Second() <= 59);
    // The clock's caption reads back as the same moment, to the second.
    const std::string caption = format::FormatValue(*date, "Long Date", regional) + " " +
                                format::FormatValue(*date, "Long Time", regional);
    const std::optional<format::DateTime> again = format::ConvertToDate(caption, regional);
    fuzz::Require(again && again->WholeSeconds() == date->WholeSeconds());
  }
  return 0;
}
