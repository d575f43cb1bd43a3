// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/personal_clock.h"

#include <cstdint>

#include "format/text_scan.h"

namespace tools {
namespace {

// Works out how long someone has lived and words it for the clock window, from two typed texts and
// the present moment. TickClock reads the birth date first and stops early when it is unreadable
// or lies in the future; a readable birth time then refines whole days into hours, minutes and
// seconds. Nothing is kept between calls, so each tick starts from its arguments alone.
constexpr std::int64_t kSecondsPerDay = 86400;
// Leap days are not counted in a year: 14600 days lived make 40 years.
constexpr std::int64_t kDaysPerYear = 365;
constexpr const char* kTotalPattern = "##,##0";

// Rounds down where plain division rounds toward zero. A birth one second ahead gives -1 year
// instead of 0, which is how TickClock recognizes a future date. The divisor must not be 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }

// The boxes take several lines, so a stray Enter leaves a line break nobody sees; with
// the blanks around it, it must not stop the clock.
std::string_view WithoutLineBreaksAround(std::string_view text) {
  // One break goes per turn and the blanks are trimmed again, because the two can alternate, as in
  // "\n \n1/2/1990".
  for (;;) {
    text = format::TrimBlanks(text);
    if (!text.empty() && IsLineBreak(text.front())) {
      text.remove_prefix(1);
    } else if (!text.empty() && IsLineBreak(text.back())) {
      text.remove_suffix(1);
    } else {
      return text;
    }
  }
}

// The window's label asks for month/day/year, so that is the order in every region.
std::optional<format::DateTime> ReadBox(std::string_view text, const format::Regional& regional) {
  return format::ConvertToDate(WithoutLineBreaksAround(text), regional, format::NumericDates::MonthFirst);
}

}  // namespace

ClockLabels TickClock(std::string_view birthDate, std::string_view birthTime, const format::DateTime& now,
                      const format::Regional& regional) {
  ClockLabels labels;
  const std::optional<format::DateTime> birth = ReadBox(birthDate, regional);
  if (!birth) {
    return labels;
  }
  const auto text = [&regional](std::int64_t n) {
    return format::NumberToText(static_cast<double>(n), regional);
  };
  const std::int64_t lived = now.WholeSeconds() - birth->WholeSeconds();
  const std::int64_t years = FloorDiv(lived, kDaysPerYear * kSecondsPerDay);
  labels.howOld = "You are " + format::FormatValue(static_cast<double>(years), "", regional) +
                  " years young, and have been in this world";
  if (years < 0) {
    labels.today = "This is an impossible birthdate";
    labels.howOld = labels.hours = labels.minutes = labels.seconds = "";
    labels.impossible = true;
    return labels;
  }

  // Days are counted from the birth date box; the time of birth is taken off below.
  std::int64_t days = FloorDiv(lived, kSecondsPerDay);
  std::int64_t hours = 0;
  std::int64_t minutes = 0;
  std::int64_t seconds = 0;
  const std::optional<format::DateTime> time = ReadBox(birthTime, regional);
  if (time) {
    hours = now.Hour() - time->Hour();
    minutes = now.Minute() - time->Minute();
    seconds = now.Second() - time->Second();
  }
  // Borrowing runs from seconds up to hours, since each step can push the next unit below 0. Born
  // at 18:30:20 and now 09:15:10, the differences -9, -15, -10 become 14, 44, 50 with one day
  // less. One borrow per unit is enough: minutes reach -60 at worst.
  if (seconds < 0) {
    minutes -= 1;
    seconds += 60;
  }
  if (minutes < 0) {
    hours -= 1;
    minutes += 60;
  }
  if (hours < 0) {
    days -= 1;
    hours += 24;
  }

  if (!time) {
    labels.today = text(days) + " Days";
    return labels;
  }
  labels.today = text(days) + " Days, " + text(hours) + " Hours " + text(minutes) + " Minutes and " +
                 text(seconds) + " Seconds";
  // Each total builds on the one before: 10 days 14:44:50 are 254 hours, 15284 minutes and 917090
  // seconds. The 64-bit type matters, as 25000 days already exceed 2^31 seconds.
  const std::int64_t totalHours = 24 * days + hours;
  const std::int64_t totalMinutes = 60 * totalHours + minutes;
  const std::int64_t totalSeconds = 60 * totalMinutes + seconds;
  labels.hours = format::FormatValue(static_cast<double>(totalHours), kTotalPattern, regional);
  labels.minutes = format::FormatValue(static_cast<double>(totalMinutes), kTotalPattern, regional);
  labels.seconds = format::FormatValue(static_cast<double>(totalSeconds), kTotalPattern, regional);
  return labels;
}

// Time and date come from the same moment, so the caption cannot mix two days at midnight.
std::string ClockCaption(const format::DateTime& now, const format::Regional& regional) {
  return "Current Time: " + format::FormatValue(now, "Long Time", regional) + ",  " +
         format::FormatValue(now, "Long Date", regional);
}

}  // namespace tools
