// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <charconv>
#include <cmath>

#include "format/format.h"
#include "format/text_scan.h"

namespace format {
namespace {

// Turns a date serial (days from 30 December 1899, the time of day as the fraction) into calendar
// parts and text, and reads text back into a serial. Going out, PartsOf rounds the serial to whole
// seconds and splits it, and FormatByForm walks a form over those parts. Coming in, DateReader
// moves one position through the text, past a weekday, then a date, then a time. The calendar
// functions count days from 1970, so kDayZero is applied wherever a day number passes between the
// two counts.
constexpr long long kSecondsPerDay = 86400;
// Days from 1 January 1970 to day 0, 30 December 1899.
constexpr long long kDayZero = -25569;
// Serials are kept within about 270,000 years, so seconds fit in 64 bits.
constexpr double kLargestSerial = 1e8;

// Days since 1 January 1970 of a proleptic Gregorian date (H. Hinnant's algorithm);
// a day beyond its month runs on into the next.
long long DaysFromCivil(long long year, long long month, long long day) {
  const long long monthsFromJanuary = month - 1;
  // Rounds down for months before January too: month 0 gives -1 here and becomes December of the
  // year before, month 13 becomes January of the next.
  const long long wholeYears =
      monthsFromJanuary >= 0 ? monthsFromJanuary / 12 : (monthsFromJanuary - 11) / 12;
  year += wholeYears;
  month = monthsFromJanuary - wholeYears * 12 + 1;
  // Years are counted from March, which puts the leap day at the very end; January and February
  // therefore belong to the year before.
  year -= month <= 2;
  const long long era = (year >= 0 ? year : year - 399) / 400;
  const long long yearOfEra = year - era * 400;
  // The fraction gives the days before a month counted from March: 0 for March, 155 / 5 = 31 for
  // April, 308 / 5 = 61 for May.
  const long long dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 400 years have 146097 days, and 719468 days lie between 1 March of year 0 and 1 January 1970.
  return era * 146097 + dayOfEra - 719468;
}

struct Civil {
  long long year;
  int month;
  int day;
};

// The inverse of DaysFromCivil, through the same March-based years; the two must change together.
Civil CivilFromDays(long long days) {
  days += 719468;
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const long long dayOfEra = days - era * 146097;
  // Takes the leap days out before dividing by 365. Without the last term, day 146096, the end of
  // an era, would come out as year 400 instead of 399.
  const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long long shiftedMonth = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  return {yearOfEra + era * 400 + (month <= 2), month, day};
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month indexes the table, so it must already be known to lie in 1 to 12.
int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The calendar parts of a serial rounded to the nearest second.
struct Parts {
  Civil date;
  int hour;
  int minute;
  int second;
  int weekday;  // 0 = Sunday
};

// An infinity or NaN counts as day 0, since neither has a usable rounded value; a finite serial
// out of range is held at the limit instead.
long long SecondsOf(double serial) {
  if (!std::isfinite(serial)) {
    serial = 0;
  }
  return std::llround(std::clamp(serial, -kLargestSerial, kLargestSerial) * kSecondsPerDay);
}

// Rounding comes before splitting, so 23:59:59.6 becomes 0:00:00 of the next day and no part ever
// shows 60.
Parts PartsOf(double serial) {
  const long long seconds = SecondsOf(serial);
  long long day = seconds / kSecondsPerDay;
  long long second = seconds % kSecondsPerDay;
  // Division truncates towards zero, so a negative remainder borrows a day: serial -0.25 is -21600
  // seconds, which becomes 18:00 on day -1.
  if (second < 0) {
    second += kSecondsPerDay;
    --day;
  }
  // Day 0 was a Saturday.
  const int weekday = static_cast<int>(((day + 6) % 7 + 7) % 7);
  return {CivilFromDays(day + kDayZero), static_cast<int>(second / 3600), static_cast<int>(second / 60 % 60),
          static_cast<int>(second % 60), weekday};
}

// The sign is not counted among the digits: -5 with four digits gives "-0005".
void AppendNumber(std::string& out, long long value, int minDigits) {
  char buffer[24];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value < 0 ? -value : value);
  if (value < 0) {
    out += '-';
  }
  out.append(static_cast<std::size_t>(std::max(0L, minDigits - (written.ptr - buffer))), '0');
  out.append(buffer, written.ptr);
}

std::size_t RunLength(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && text[end] == text[at]) {
    ++end;
  }
  return end - at;
}

// Looks through the whole form beforehand because the hour usually stands before the marker that
// makes it a 12-hour one. A doubled quote flips the state twice and so changes nothing.
bool HasDayPeriod(std::string_view form) {
  bool quoted = false;
  for (const char c : form) {
    if (c == '\'') {
      quoted = !quoted;
    } else if (!quoted && (c == 'A' || c == 'a')) {
      return true;
    }
  }
  return false;
}

// Writes a date/time by a form in the letters of Regional::longDateFormat. Other
// characters are copied; a doubled quote inside or outside quotes is one quote.
std::string FormatByForm(const DateTime& value, std::string_view form, const Regional& regional) {
  const Parts parts = PartsOf(value.serial);
  const Civil& date = parts.date;
  const int hour = parts.hour;
  const bool twelveHour = HasDayPeriod(form);
  // On the 12-hour clock 0 and 12 both show as 12, and 13 as 1.
  const int clockHour = twelveHour ? (hour % 12 == 0 ? 12 : hour % 12) : hour;

  std::string out;
  std::size_t i = 0;
  while (i < form.size()) {
    const char c = form[i];
    // Must be tested before the opening quote below, or the pair would be taken for an empty
    // quoted part and print nothing.
    if (c == '\'' && i + 1 < form.size() && form[i + 1] == '\'') {
      out += c;
      i += 2;
      continue;
    }
    if (c == '\'') {
      // Up to the closing quote; two quotes in a row stand for one.
      for (++i; i < form.size(); ++i) {
        if (form[i] == '\'') {
          if (i + 1 >= form.size() || form[i + 1] != '\'') {
            break;
          }
          ++i;
        }
        out += form[i];
      }
      // Steps over the closing quote. When it is missing, the position ends one past the size,
      // which still stops the outer loop.
      ++i;
      continue;
    }
    const std::size_t run = RunLength(form, i);
    // The number of letters this pass consumes; what is left of a longer run is read as a new one,
    // so "ddddd" gives the weekday name and then the day number.
    std::size_t used = std::min<std::size_t>(run, 2);
    switch (c) {
      case 'd':
        used = std::min<std::size_t>(run, 4);
        if (used == 4) {
          out += regional.dayNames[static_cast<std::size_t>(parts.weekday)];
        } else if (used == 3) {
          out += regional.dayShortNames[static_cast<std::size_t>(parts.weekday)];
        } else {
          AppendNumber(out, date.day, static_cast<int>(used));
        }
        break;
      case 'M':
        used = std::min<std::size_t>(run, 4);
        if (used == 4) {
          out += regional.monthNames[static_cast<std::size_t>(date.month - 1)];
        } else if (used == 3) {
          out += regional.monthShortNames[static_cast<std::size_t>(date.month - 1)];
        } else {
          AppendNumber(out, date.month, static_cast<int>(used));
        }
        break;
      case 'y':
        if (run >= 4) {
          used = 4;
          AppendNumber(out, date.year, 4);
        } else if (run >= 2) {
          // The second remainder keeps years before 0 in 0 to 99: -5 gives 95. With "yyy" two
          // letters are used here and the third is copied as a plain "y".
          AppendNumber(out, ((date.year % 100) + 100) % 100, 2);
        } else {
          used = 1;
          out += c;
        }
        break;
      case 'h':
        AppendNumber(out, clockHour, static_cast<int>(used));
        break;
      case 'H':
        AppendNumber(out, hour, static_cast<int>(used));
        break;
      case 'm':
        AppendNumber(out, parts.minute, static_cast<int>(used));
        break;
      case 's':
        AppendNumber(out, parts.second, static_cast<int>(used));
        break;
      case 'A':
      case 'a': {
        // "AP" is taken as a pair and a lone "A" by itself; the case of the first letter decides
        // the case of the marker.
        used = i + 1 < form.size() && (form[i + 1] == 'P' || form[i + 1] == 'p') ? 2 : 1;
        for (const char m : hour < 12 ? regional.amText : regional.pmText) {
          out += c == 'a' ? AsciiLower(m) : AsciiUpper(m);
        }
        break;
      }
      default:
        used = 1;
        out += c;
    }
    i += used;
  }
  return out;
}

// Reads a date, a time or both from the start of a text, character by character.
class DateReader {
 public:
  // Keeps a view of the text and a reference to the settings, so both must outlive the reader. The
  // position is never reset: one reader serves one Read.
  DateReader(std::string_view text, const Regional& regional, NumericDates numericDates)
      : m_text(TrimBlanks(text)), m_regional(regional), m_numericDates(numericDates) {}

  // When no date can be read, the position goes back and the rest must be a time, which then falls
  // on day 0. A weekday is only skipped, not compared with the date.
  std::optional<DateTime> Read() {
    SkipWeekday();
    const std::size_t start = m_at;
    const auto days = ReadDate();
    if (!days) {
      m_at = start;
    } else if (AtEnd()) {
      return DateTime{static_cast<double>(*days)};
    } else if (!SkipDateTimeGap()) {
      return std::nullopt;
    }
    const auto seconds = ReadTime();
    if (!seconds || !AtEnd()) {
      return std::nullopt;
    }
    return DateTime{static_cast<double>(days.value_or(0)) + static_cast<double>(*seconds) / kSecondsPerDay};
  }

 private:
  struct Number {
    int value;
    int digits;
  };

  bool AtEnd() const { return m_at == m_text.size(); }

  // Bytes from 0x80 up count as letters, so that a UTF-8 name such as "März" stays one word.
  static bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
  }

  void SkipBlanks() {
    while (const std::size_t length = LeadingBlank(m_text.substr(m_at))) {
      m_at += length;
    }
  }

  // Too many digits is a failure, not a place to stop: with a limit of 4, "12345" is not read as
  // 1234 and a leftover 5. The digit count is kept because it tells years from days and months.
  std::optional<Number> ReadNumber(int maxDigits) {
    Number number{0, 0};
    while (!AtEnd() && IsDigit(m_text[m_at])) {
      if (++number.digits > maxDigits) {
        return std::nullopt;
      }
      number.value = number.value * 10 + (m_text[m_at++] - '0');
    }
    if (number.digits == 0) {
      return std::nullopt;
    }
    return number;
  }

  std::string_view ReadWord() {
    const std::size_t start = m_at;
    // The blank test is needed beside IsLetter, which would take a blank encoded in high bytes for
    // letters.
    while (!AtEnd() && IsLetter(m_text[m_at]) && LeadingBlank(m_text.substr(m_at)) == 0) {
      ++m_at;
    }
    return m_text.substr(start, m_at - start);
  }

  // Names match whatever their case, and a short name also without its final point
  // ("Dez." as "Dez"); the point then reads as a separator.
  static bool NameMatches(std::string_view word, std::string_view name) {
    if (!name.empty() && name.back() == '.') {
      name.remove_suffix(1);
    }
    // An empty word, as ReadWord gives in front of a digit, must not match a name that is empty.
    return !word.empty() && EqualsIgnoringCase(word, name);
  }

  template <std::size_t N>
  static int FindName(std::string_view word, const std::array<std::string, N>& names,
                      const std::array<std::string, N>& shortNames) {
    for (std::size_t i = 0; i < N; ++i) {
      if (NameMatches(word, names[i]) || NameMatches(word, shortNames[i])) {
        return static_cast<int>(i);
      }
    }
    return -1;
  }

  void SkipWeekday() {
    const std::size_t start = m_at;
    if (FindName(ReadWord(), m_regional.dayNames, m_regional.dayShortNames) < 0) {
      // The word may be a month name, so it is left for ReadDate.
      m_at = start;
      return;
    }
    SkipDateTimeGap();
  }

  // Blanks with at most one of / - . , among them; false when there is nothing.
  bool SkipDateSeparator() {
    const std::size_t start = m_at;
    SkipBlanks();
    if (!AtEnd() && std::string_view("/-.,").find(m_text[m_at]) != std::string_view::npos) {
      ++m_at;
      SkipBlanks();
    }
    return m_at > start;
  }

  bool SkipDateTimeGap() {
    const std::size_t start = m_at;
    SkipBlanks();
    if (!AtEnd() && m_text[m_at] == ',') {
      ++m_at;
      SkipBlanks();
    }
    return m_at > start;
  }

  // Up to two digits fall in 1930 to 2029: 29 is 2029, 30 is 1930. Longer years are taken as
  // written, but "0099" is refused.
  static std::optional<int> FullYear(const Number& year) {
    if (year.digits <= 2) {
      return year.value < 30 ? 2000 + year.value : 1900 + year.value;
    }
    if (year.value < 100) {
      return std::nullopt;
    }
    return year.value;
  }

  // Three parts: numbers in the order NumericDates gives, or two numbers and a month
  // name. Gives the serial day number.
  std::optional<long long> ReadDate() {
    Number numbers[3];
    int count = 0;
    int month = 0;
    for (int part = 0; part < 3; ++part) {
      if (part > 0 && !SkipDateSeparator()) {
        return std::nullopt;
      }
      if (!AtEnd() && IsDigit(m_text[m_at])) {
        const auto number = ReadNumber(4);
        // A number before a colon is an hour, so this is no date and Read tries the text as a
        // time.
        if (!number || (!AtEnd() && m_text[m_at] == ':')) {
          return std::nullopt;
        }
        numbers[count++] = *number;
      } else {
        const int found = FindName(ReadWord(), m_regional.monthNames, m_regional.monthShortNames);
        // Refusing a second month name also guarantees at least two numbers after the loop, which
        // the indexing below relies on.
        if (found < 0 || month != 0) {
          return std::nullopt;
        }
        month = found + 1;
      }
    }
    // Only the end, a blank or a comma may follow, so "1/2/24/5" is no date.
    if (!AtEnd() && LeadingBlank(m_text.substr(m_at)) == 0 && m_text[m_at] != ',') {
      return std::nullopt;
    }
    const bool monthFirstNumbers = month == 0 && m_numericDates == NumericDates::MonthFirst;
    const DateOrder order = monthFirstNumbers ? DateOrder::MonthDayYear : m_regional.shortDateOrder;
    // A year written with three or four digits shows where it stands.
    const Number& last = numbers[count - 1];
    // Under a year-first order, "5/6/2024" still has its year last and is read as 5 June.
    const bool yearFirst = numbers[0].digits >= 3 || (order == DateOrder::YearMonthDay && last.digits <= 2);
    if (month != 0) {
      return DayNumber(yearFirst ? numbers[0] : numbers[1], {month, 2}, yearFirst ? numbers[1] : numbers[0]);
    }
    if (yearFirst) {
      return DayNumber(numbers[0], numbers[1], numbers[2]);
    }
    const bool monthFirst = order == DateOrder::MonthDayYear;
    const auto days =
        DayNumber(numbers[2], monthFirst ? numbers[0] : numbers[1], monthFirst ? numbers[1] : numbers[0]);
    // 13/5/2024 has no month 13, so it is read again as 13 May. This second try is made only when
    // the caller asked for month first.
    if (!days && monthFirstNumbers) {
      return DayNumber(numbers[2], numbers[1], numbers[0]);
    }
    return days;
  }

  // The serial day number of the date; nothing when the calendar has no such day.
  static std::optional<long long> DayNumber(const Number& yearNumber, const Number& monthNumber,
                                            const Number& dayNumber) {
    const auto year = FullYear(yearNumber);
    // The order of the tests matters: the year must exist and the month be in range before
    // DaysInMonth is called.
    if (!year || monthNumber.digits > 2 || dayNumber.digits > 2 || monthNumber.value < 1 ||
        monthNumber.value > 12 || dayNumber.value < 1 ||
        dayNumber.value > DaysInMonth(*year, monthNumber.value)) {
      return std::nullopt;
    }
    return DaysFromCivil(*year, monthNumber.value, dayNumber.value) - kDayZero;
  }

  // "h:mm", "h:mm:ss", each with an optional AM/PM marker, or "h AM". Gives the
  // seconds since midnight.
  std::optional<long long> ReadTime() {
    const auto hour = ReadNumber(2);
    if (!hour) {
      return std::nullopt;
    }
    int minute = 0;
    int second = 0;
    bool hasMinutes = false;
    if (!AtEnd() && m_text[m_at] == ':') {
      ++m_at;
      const auto minutes = ReadNumber(2);
      if (!minutes) {
        return std::nullopt;
      }
      minute = minutes->value;
      hasMinutes = true;
      if (!AtEnd() && m_text[m_at] == ':') {
        ++m_at;
        const auto seconds = ReadNumber(2);
        if (!seconds) {
          return std::nullopt;
        }
        second = seconds->value;
      }
    }
    SkipBlanks();
    // The marker has to be all of the remaining text, so anything after it makes the comparison
    // fail.
    const std::string_view marker = m_text.substr(m_at);
    const bool am = !marker.empty() && EqualsIgnoringCase(marker, m_regional.amText);
    const bool pm = !marker.empty() && EqualsIgnoringCase(marker, m_regional.pmText);
    int hours = hour->value;
    if (am || pm) {
      m_at = m_text.size();
      if (hours > 12) {
        return std::nullopt;
      }
      // 12 AM becomes 0 and 12 PM stays 12; 3 PM becomes 15.
      hours = hours % 12 + (pm ? 12 : 0);
    } else if (!hasMinutes) {
      // A bare number is not a time.
      return std::nullopt;
    }
    if (hours > 23 || minute > 59 || second > 59) {
      return std::nullopt;
    }
    return hours * 3600LL + minute * 60LL + second;
  }

  std::string_view m_text;
  const Regional& m_regional;
  NumericDates m_numericDates;
  std::size_t m_at = 0;
};

}  // namespace

// Nothing is refused here, unlike in DayNumber: 30 February 2023 becomes 2 March, and hour 25 runs
// into the next day.
DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, double second) {
  const long long days = DaysFromCivil(year, month, day) - kDayZero;
  return DateTime{static_cast<double>(days) + (hour * 3600.0 + minute * 60.0 + second) / kSecondsPerDay};
}

// These all take their part from the same rounded seconds, so they agree with each other and with
// the formatted text even just before midnight.
int DateTime::Year() const { return static_cast<int>(PartsOf(serial).date.year); }
int DateTime::Month() const { return PartsOf(serial).date.month; }
int DateTime::Day() const { return PartsOf(serial).date.day; }
int DateTime::Hour() const { return PartsOf(serial).hour; }
int DateTime::Minute() const { return PartsOf(serial).minute; }
int DateTime::Second() const { return PartsOf(serial).second; }
int DateTime::DayOfWeek() const { return PartsOf(serial).weekday; }
long long DateTime::WholeSeconds() const { return SecondsOf(serial); }

// Any pattern other than the two names is itself used as a form, where case matters: "M" is the
// month, "m" the minute.
std::string FormatValue(const DateTime& value, std::string_view pattern, const Regional& regional) {
  if (EqualsIgnoringCase(pattern, "Long Date")) {
    return FormatByForm(value, regional.longDateFormat, regional);
  }
  if (EqualsIgnoringCase(pattern, "Long Time")) {
    return FormatByForm(value, regional.longTimeFormat, regional);
  }
  return FormatByForm(value, pattern, regional);
}

bool IsDateText(std::string_view text, const Regional& regional, NumericDates numericDates) {
  return ConvertToDate(text, regional, numericDates).has_value();
}

std::optional<DateTime> ConvertToDate(std::string_view text, const Regional& regional,
                                      NumericDates numericDates) {
  return DateReader(text, regional, numericDates).Read();
}

}  // namespace format
