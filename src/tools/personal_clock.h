// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "format/format.h"

namespace tools {

// What one tick of the personal clock shows. An empty optional means "keep the
// label's text"; an empty string empties it.
struct ClockLabels {
  std::optional<std::string> howOld;   // lblHowOld
  std::optional<std::string> today;    // lblToday
  std::optional<std::string> hours;    // lblHour
  std::optional<std::string> minutes;  // lblMinutes
  std::optional<std::string> seconds;  // lblSeconds
  // A birth date in the future: the tick ends here, so the face and the caption stay.
  bool impossible = false;
};

// The age texts for a birth date and time of day as typed, at the local time `now`.
// Numeric dates are month first in every region; line breaks and blanks around a
// text do not count. Years are 365 days; the time of day is borrowed seconds, then
// minutes, then hours.
// Born 1/1/1990 at 18:45:30, at 1/1/2000 12:30:15:
// "3651 Days, 17 Hours 44 Minutes and 45 Seconds", totals "87,641", "5,258,504" ...
ClockLabels TickClock(std::string_view birthDate, std::string_view birthTime, const format::DateTime& now,
                      const format::Regional& regional);

// "Current Time: " + long time + ",  " + long date.
std::string ClockCaption(const format::DateTime& now, const format::Regional& regional);

}  // namespace tools
