// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "format/format.h"
#include "regionals.h"

namespace {

using format::ConvertToDate;
using format::DateTime;
using format::FormatValue;
using format::IsDateText;
using format::Regional;

const Regional kUs = Regional::usEnglish();
// Differs from the US setting in date order, month names and clock, so each pair of results shows
// what follows the region and what does not.
const Regional kDe = German();

// Whole days are counted in a straight line through zero and the time of day is added forwards,
// also before the start: 18:00 on 29 December 1899 is -1 + 0.75 = -0.25. Weekdays run from 0 for
// Sunday to 6 for Saturday. Day 0 is a Saturday, and as 36526 divides by 7, so is 1 January 2000.
// The year 1900 has no 29 February, which puts its 1 March at 61.
TEST(DateTime, CountsDaysFromTheThirtiethOfDecember1899) {
  const struct {
    int year, month, day, hour, minute, second;
    double serial;
    int weekday;
  } cases[] = {
      {1899, 12, 30, 0, 0, 0, 0, 6},
      {1899, 12, 31, 12, 0, 0, 1.5, 0},
      {1899, 12, 29, 18, 0, 0, -0.25, 5},
      {1900, 1, 1, 0, 0, 0, 2, 1},
      {1900, 3, 1, 0, 0, 0, 61, 4},
      {2000, 1, 1, 0, 0, 0, 36526, 6},
      {2000, 2, 29, 0, 0, 0, 36585, 2},
      {2000, 1, 1, 12, 30, 15, 36526 + 45015.0 / 86400, 6},
      {1600, 1, 1, 0, 0, 0, -109571, 6},
      {9999, 12, 31, 23, 59, 59, 2958465 + 86399.0 / 86400, 5},
      {1800, 2, 28, 6, 0, 0, -36464 + 0.25, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.serial);
    const DateTime value = DateTime::FromParts(c.year, c.month, c.day, c.hour, c.minute, c.second);
    // Compared within a few units in the last place, because fractions such as 45015/86400 have no
    // exact binary form.
    EXPECT_DOUBLE_EQ(value.serial, c.serial);
    EXPECT_EQ(value.Year(), c.year);
    EXPECT_EQ(value.Month(), c.month);
    EXPECT_EQ(value.Day(), c.day);
    EXPECT_EQ(value.Hour(), c.hour);
    EXPECT_EQ(value.Minute(), c.minute);
    EXPECT_EQ(value.Second(), c.second);
    EXPECT_EQ(value.DayOfWeek(), c.weekday);
  }
}

TEST(DateTime, PartsAreThoseOfTheNearestSecond) {
  // Lies 0.4 seconds before midnight. The whole value has to be rounded before it is split up;
  // rounding the seconds alone would give 60 or leave the day at 1.
  const DateTime almostMidnight{36526 + (86400 - 0.4) / 86400};
  EXPECT_EQ(almostMidnight.Day(), 2);
  EXPECT_EQ(almostMidnight.Hour(), 0);
  EXPECT_EQ(almostMidnight.Second(), 0);
  // Seconds may carry a fraction: 59.6 rounds to 60, which runs on through minute and hour into 2
  // January.
  const DateTime fromParts = DateTime::FromParts(2000, 1, 1, 23, 59, 59.6);
  EXPECT_EQ(fromParts.Day(), 2);
  EXPECT_EQ(fromParts.Minute(), 0);
  // Month 14 of 2001 is taken as two months past December, so it becomes February 2002.
  EXPECT_EQ(DateTime::FromParts(2001, 14, 1).Month(), 2) << "months run on into the next year";
  EXPECT_EQ(DateTime::FromParts(2001, 14, 1).Year(), 2002);
}

// The named patterns are matched in any letter case and follow the region, the US time with AM or
// PM and the German one with 24 hours. In spelled-out patterns MM is the month and mm the minute.
// Text in single quotes is copied, and a doubled quote writes one apostrophe both inside and
// outside such text. Midnight and noon are both written as 12 on the US clock.
TEST(FormatValue, WritesLongDatesAndTimes) {
  const struct {
    DateTime value;
    const char* pattern;
    const char* us;
    const char* de;
  } cases[] = {
      {DateTime::FromParts(2026, 12, 22, 17, 5, 9), "Long Date", "Tuesday, December 22, 2026",
       "Dienstag, 22. Dezember 2026"},
      {DateTime::FromParts(2026, 12, 22, 17, 5, 9), "Long Time", "5:05:09 PM", "17:05:09"},
      {DateTime::FromParts(2000, 3, 5, 0, 0, 0), "long time", "12:00:00 AM", "00:00:00"},
      {DateTime::FromParts(2000, 3, 5, 12, 0, 1), "LONG TIME", "12:00:01 PM", "12:00:01"},
      {DateTime::FromParts(2000, 3, 5, 9, 7, 0), "long date", "Sunday, March 5, 2000",
       "Sonntag, 5. März 2000"},
      {DateTime::FromParts(2000, 3, 5, 9, 7, 0), "yy-MM-dd ddd MMM 'at' h:mm ap",
       "00-03-05 Sun Mar at 9:07 am", "00-03-05 So. März at 9:07 am"},
      {DateTime::FromParts(2000, 3, 5, 9, 7, 0), "'It''s' H'' 'o''clock'", "It's 9' o'clock",
       "It's 9' o'clock"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.us);
    EXPECT_EQ(FormatValue(c.value, c.pattern, kUs), c.us);
    EXPECT_EQ(FormatValue(c.value, c.pattern, kDe), c.de);
  }
}

TEST(ConvertToDate, ReadsDatesAndTimesInTheRegionalOrder) {
  constexpr std::optional<DateTime> kNotADate;
  // Day and month are both at most 12, so either order gives a valid date. A wrong order then
  // shows up as 1 February instead of going unnoticed as a failure.
  const DateTime birthday = DateTime::FromParts(1990, 1, 2);
  // A two-digit year up to 29 falls in the 2000s and one from 30 on in the 1900s: 12/31/29 is
  // 2029, 1/1/30 is 1930. A time without a date lands on day 0, 30 December 1899. A year in front
  // is read the same way in both regions. Unlike in the month-first mode below, a numeric date
  // that does not fit the regional order is refused, so 2/29/2000 is no date in German.
  const struct {
    const char* text;
    std::optional<DateTime> us;
    std::optional<DateTime> de;
  } cases[] = {
      {"1/2/1990", birthday, DateTime::FromParts(1990, 2, 1)},
      {"01-02-90", birthday, DateTime::FromParts(1990, 2, 1)},
      {" 1.2.1990 ", birthday, DateTime::FromParts(1990, 2, 1)},
      {"1 2 1990", birthday, DateTime::FromParts(1990, 2, 1)},
      {"1990-01-02", birthday, birthday},
      {"January 2, 1990", birthday, kNotADate},
      {"jan 2 1990", birthday, DateTime::FromParts(1990, 1, 2)},
      {"2 JANUARY 1990", birthday, kNotADate},
      {"2. Januar 1990", kNotADate, birthday},
      {"2. Dez. 1990", kNotADate, DateTime::FromParts(1990, 12, 2)},
      {"Tuesday, December 22, 2026", DateTime::FromParts(2026, 12, 22), kNotADate},
      {"Dienstag, 22. Dezember 2026", kNotADate, DateTime::FromParts(2026, 12, 22)},
      {"2/29/2000", DateTime::FromParts(2000, 2, 29), kNotADate},
      {"12/31/29", DateTime::FromParts(2029, 12, 31), kNotADate},
      {"1/1/30", DateTime::FromParts(1930, 1, 1), DateTime::FromParts(1930, 1, 1)},
      {"17:05", DateTime::FromParts(1899, 12, 30, 17, 5), DateTime::FromParts(1899, 12, 30, 17, 5)},
      {"5:05:09 pm", DateTime::FromParts(1899, 12, 30, 17, 5, 9),
       DateTime::FromParts(1899, 12, 30, 17, 5, 9)},
      {"12:30 AM", DateTime::FromParts(1899, 12, 30, 0, 30), DateTime::FromParts(1899, 12, 30, 0, 30)},
      {"12 PM", DateTime::FromParts(1899, 12, 30, 12), DateTime::FromParts(1899, 12, 30, 12)},
      {"0:00:00", DateTime{0}, DateTime{0}},
      {"23:59:59", DateTime::FromParts(1899, 12, 30, 23, 59, 59),
       DateTime::FromParts(1899, 12, 30, 23, 59, 59)},
      {"1/2/1990 18:45:30", DateTime::FromParts(1990, 1, 2, 18, 45, 30),
       DateTime::FromParts(1990, 2, 1, 18, 45, 30)},
      {"January 2, 1990, 6:45 PM", DateTime::FromParts(1990, 1, 2, 18, 45), kNotADate},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ConvertToDate(c.text, kUs), c.us);
    EXPECT_EQ(ConvertToDate(c.text, kDe), c.de);
    // The check must agree with the conversion: it says yes exactly where a date comes back.
    EXPECT_EQ(IsDateText(c.text, kUs), c.us.has_value());
  }
}

// Month first whatever the region, for a form whose label asks for month/day/year;
// a date with only the day-first reading is read day first.
TEST(ConvertToDate, MonthFirstReadsNumericDatesMonthFirstInEveryRegion) {
  using format::NumericDates;
  constexpr std::optional<DateTime> kNotADate;
  // In 25.12.1990 there is no month 25, so the day-first reading is used. Both readings fail for
  // 31/4/1990, since there is no month 31 and April has 30 days, and for 2/30/1990, since February
  // is too short and there is no month 30.
  const struct {
    const char* text;
    std::optional<DateTime> date;
  } cases[] = {
      {"12/1/1990", DateTime::FromParts(1990, 12, 1)},
      {"12/25/1990", DateTime::FromParts(1990, 12, 25)},
      {"25.12.1990", DateTime::FromParts(1990, 12, 25)},
      {"1-2-90", DateTime::FromParts(1990, 1, 2)},
      {"1990-12-01", DateTime::FromParts(1990, 12, 1)},
      {"12/1/1990 18:45", DateTime::FromParts(1990, 12, 1, 18, 45)},
      {"18:45", DateTime::FromParts(1899, 12, 30, 18, 45)},
      {"2/30/1990", kNotADate},
      {"31/4/1990", kNotADate},
      {"13/13/1990", kNotADate},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ConvertToDate(c.text, kUs, NumericDates::MonthFirst), c.date);
    // Must give the same date as the US setting; without the month-first argument, 12/1/1990 would
    // be 12 January here.
    EXPECT_EQ(ConvertToDate(c.text, kDe, NumericDates::MonthFirst), c.date);
    // Asked in German on purpose: 12/25/1990 counts as a date there only if the check honours the
    // month-first argument too.
    EXPECT_EQ(IsDateText(c.text, kDe, NumericDates::MonthFirst), c.date.has_value());
  }
  // Month names are the region's, and place the numbers as the region does.
  EXPECT_EQ(ConvertToDate("2. Dez. 1990", kDe, NumericDates::MonthFirst), DateTime::FromParts(1990, 12, 2));
  EXPECT_EQ(ConvertToDate("Dec 2, 1990", kUs, NumericDates::MonthFirst), DateTime::FromParts(1990, 12, 2));
}

// Parts out of range are refused and not carried over, unlike in FromParts: 2/30/2000 does not
// become 1 March and 24:00 does not become the next day. A date needs its year, with two or four
// digits but not three or five. A bare hour needs AM or PM, also after a date, so "5" and
// "1/2/1990 12" fail. Leftover text at the end makes the whole text invalid.
TEST(ConvertToDate, RejectsInvalidDatesAndTimes) {
  for (const char* text : {"",
                           "   ",
                           "2/30/2000",
                           "2/29/1900",
                           "13/1/2000",
                           "0/1/2000",
                           "1/0/2000",
                           "1/32/2000",
                           "1/2",
                           "1/2/3/4",
                           "1//2/2000",
                           "1/2/99999",
                           "1/2/050",
                           "Smarch 1 1990",
                           "January February 1990",
                           "25:00",
                           "24:00",
                           "12:60",
                           "12:30:60",
                           "13:00 PM",
                           "5",
                           "5:",
                           "5:30:",
                           "5 o'clock",
                           "1:2:3:4",
                           "12:30 XM",
                           "1/2/1990 25:00",
                           "1/2/1990x",
                           "1/2/1990 12",
                           "Tuesday",
                           "123:00",
                           "1/2/1990 17:05 Z"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(IsDateText(text, kUs));
    EXPECT_FALSE(ConvertToDate(text, kUs));
  }
}

// The clock's caption is written in the long forms and typed dates are read back in
// the same setting.
TEST(ConvertToDate, ReadsBackTheLongForms) {
  // The seconds are whole because the long time writes no fraction, which could not come back. The
  // hour is past noon, so the US text returns 21 only if its PM is read.
  const DateTime value = DateTime::FromParts(1987, 6, 15, 21, 9, 59);
  for (const Regional* regional : {&kUs, &kDe}) {
    // Date and time are joined by one blank, which gives "Monday, June 15, 1987 9:09:59 PM" in the
    // US form.
    const std::string text =
        FormatValue(value, "Long Date", *regional) + " " + FormatValue(value, "Long Time", *regional);
    SCOPED_TRACE(text);
    EXPECT_EQ(ConvertToDate(text, *regional), value);
  }
}

}  // namespace
