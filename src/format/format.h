// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reading numbers and dates from texts and writing them back, in the user's regional
// form. Pure functions of their arguments: the regional settings come in as a value.
// All texts are UTF-8.
namespace format {

enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

struct Regional {
  std::string decimalSeparator = ".";
  std::string thousandsSeparator = ",";

  std::string currencySymbol = "$";
  // How an amount is written: "%s" stands for the symbol, "%n" for the grouped
  // number without sign. United States English: "%s%n" and "(%s%n)".
  std::string currencyPositive = "%s%n";
  std::string currencyNegative = "(%s%n)";
  int currencyDecimals = 2;

  // Date and time forms in the letters d, dd, ddd, dddd, M, MM, MMM, MMMM, yy, yyyy,
  // h, hh, H, HH, m, mm, s, ss, AP/ap; text in single quotes is literal.
  std::string longDateFormat = "dddd, MMMM d, yyyy";
  std::string longTimeFormat = "h:mm:ss AP";
  std::array<std::string, 12> monthNames{};       // January first
  std::array<std::string, 12> monthShortNames{};  // Jan first
  std::array<std::string, 7> dayNames{};          // Sunday first
  std::array<std::string, 7> dayShortNames{};     // Sun first
  DateOrder shortDateOrder = DateOrder::MonthDayYear;
  std::string amText = "AM";
  std::string pmText = "PM";

  // The United States English setting.
  static Regional usEnglish();
};

// A date and time as a day count with the time of day as its fraction: day 0 is
// 30 December 1899, 1.5 is noon on 31 December 1899. The count runs on linearly
// before day 0 (-0.25 is 18:00 on 29 December 1899), so differences are in days. The
// parts are those of the serial rounded to the nearest second.
struct DateTime {
  double serial = 0;

  static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, double second = 0);
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int DayOfWeek() const;  // 0 = Sunday
  // Seconds since day 0, rounded to the nearest second: the difference of two is the
  // time between them with every calendar day exactly 86,400 seconds.
  long long WholeSeconds() const;
  bool operator==(const DateTime&) const = default;
};

// Reads the number at the start of the text, always with a point as the decimal
// separator, after removing every blank, tab and line feed: " 12.5kg" -> 12.5,
// "1,000" -> 1, "&H10" -> 16, "" -> 0. "&H" and "&O" digits are read as an unsigned
// whole number of any length ("&HFFFF" -> 65535). A number beyond the double range
// gives an infinity of its sign, so the caller's arithmetic check rejects it.
double ParseLeadingNumber(std::string_view text);

// The whole text as one number in the regional form ("1,234.568", "(5)", "$3", "1E-05");
// fails on "", "12abc", "1.23 E04" and values outside the double range.
std::optional<double> ConvertToNumber(std::string_view text, const Regional& regional);
bool IsNumberText(std::string_view text, const Regional& regional);
// ConvertToNumber rounded half to even; fails outside -32768..32767.
std::optional<std::int16_t> ConvertToInteger(std::string_view text, const Regional& regional);

// The general number form: 15 significant digits, plain from 1E-04 to below 1E+15,
// else exponent form. 1/3 -> "0.333333333333333", 1e-5 -> "1E-05", -0.0 -> "0".
std::string NumberToText(double value, const Regional& regional);

// Formats by pattern: "" (general form), "##,##0" and "##,##0." + n zeros (n 1-14),
// the same followed by "%", "0." + n zeros + " E-00" (n 1-10), "Percent" and
// "currency" (any case). FormatValue(1234.5678, "##,##0.000") -> "1,234.568".
// Rounding takes the 15 significant digits first, then rounds half away from zero in
// decimal: 1.005 with two decimals -> "1.01". A value that rounds to zero has no minus
// sign. Other patterns of the same letters ("0.00", "#,##0.0 E+00") work likewise;
// a pattern that is none of these gives the general form, as do infinities and NaN
// ("Infinity", "-Infinity", "NaN").
std::string FormatValue(double value, std::string_view pattern, const Regional& regional);
// "Long Date" and "Long Time" (any case); any other pattern is a form in the letters
// of Regional::longDateFormat.
std::string FormatValue(const DateTime& value, std::string_view pattern, const Regional& regional);

// How a date of three numbers with the year last is read. RegionalOrder: in the
// region's short date order. MonthFirst, for a form whose label asks for
// month/day/year: "12/1/1990" is 1 December in every region, and a date that is
// only valid day first is read so ("25.12.1990"). Month names and a year written
// first are read alike in both.
enum class NumericDates { RegionalOrder, MonthFirst };

// A date in the region's short date order (digits or month names), a time of day
// (hours:minutes[:seconds] with optional AM/PM), or both.
// Dates: three parts split by / - . , or blanks, a year first when written with
// three or four digits ("2026-12-22"); a two-digit year 30-99 is 19xx, 00-29 is 20xx;
// a weekday name may lead ("Tuesday, December 22, 2026"). Times: "17:05",
// "5:05:09 pm", "5 PM". Invalid dates and times (February 30, 25:00) are not dates.
bool IsDateText(std::string_view text, const Regional& regional,
                NumericDates numericDates = NumericDates::RegionalOrder);
// A date alone means midnight; a time alone is on day 0.
std::optional<DateTime> ConvertToDate(std::string_view text, const Regional& regional,
                                      NumericDates numericDates = NumericDates::RegionalOrder);

}  // namespace format
