// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/personal_clock.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "format/regionals.h"

namespace {

using format::DateTime;
using format::Regional;
using std::nullopt;

// Checks the clock labels against birth dates and times typed as text, at a fixed current time so
// that the results do not depend on the day of the run. A table row carries the inputs and the
// expected labels, and one helper runs the tick and compares them. An expected label is optional:
// no value means the tick leaves that label alone, while an empty text means it blanks it. The
// same checks are repeated with another region's separators and with stray line breaks.
struct TickCase {
  const char* what;
  const char* birthDate;
  const char* birthTime;
  DateTime now;
  std::optional<std::string> howOld, today, hours, minutes, seconds;
  // Defaults to false so that a row only names it when the birth date lies in the future.
  bool impossible = false;
};

// Takes the years as text and puts them into the fixed sentence, so a row states just the number
// that varies.
std::string Sentence(const char* years) {
  return std::string("You are ") + years + " years young, and have been in this world";
}

// Comparing optionals keeps "unchanged" and "set to empty" apart; unwrapping them with a default
// would merge the two.
void ExpectLabels(const TickCase& c, const Regional& regional) {
  SCOPED_TRACE(c.what);
  const tools::ClockLabels labels = tools::TickClock(c.birthDate, c.birthTime, c.now, regional);
  EXPECT_EQ(labels.howOld, c.howOld);
  EXPECT_EQ(labels.today, c.today);
  EXPECT_EQ(labels.hours, c.hours);
  EXPECT_EQ(labels.minutes, c.minutes);
  EXPECT_EQ(labels.seconds, c.seconds);
  EXPECT_EQ(labels.impossible, c.impossible);
}

// From 1/1/1990 to 1/1/2000 there are 3652 days, so at 12:30:15 the hours are 3652 x 24 + 12 =
// 87,660. With a birth time of 18:45:30 each unit borrows from the next: 15 - 30 gives 45 seconds,
// then 44 minutes, 17 hours and 3651 days. The totals follow from those parts: 3651 x 24 + 17 =
// 87,641 hours. Years are days divided by 365, so 3650 days already make 10.
TEST(PersonalClock, AgeAndTimeLivedInUsEnglish) {
  const DateTime newYear2000 = DateTime::FromParts(2000, 1, 1, 12, 30, 15);
  const TickCase cases[] = {
      {"no borrow", "1/1/1990", "00:00:00", newYear2000, Sentence("10"),
       "3652 Days, 12 Hours 30 Minutes and 15 Seconds", "87,660", "5,259,630", "315,577,815"},
      {"every borrow", "1/1/1990", "18:45:30", newYear2000, Sentence("10"),
       "3651 Days, 17 Hours 44 Minutes and 45 Seconds", "87,641", "5,258,504", "315,510,285"},
      {"afternoon marker and month name", "January 1, 1990", "6:45:30 PM", newYear2000, Sentence("10"),
       "3651 Days, 17 Hours 44 Minutes and 45 Seconds", "87,641", "5,258,504", "315,510,285"},
      {"seconds left out", "1/1/1990", "18:45", newYear2000, Sentence("10"),
       "3651 Days, 17 Hours 45 Minutes and 15 Seconds", "87,641", "5,258,505", "315,510,315"},
      {"365-day years: two days short of the tenth birthday", "1/3/1990", "", DateTime::FromParts(2000, 1, 1),
       Sentence("10"), "3650 Days", nullopt, nullopt, nullopt},
      {"no time: days only, totals kept", "1/1/1990", "noon", newYear2000, Sentence("10"), "3652 Days",
       nullopt, nullopt, nullopt},
      {"born today, later in the day", "6/15/2024", "23:00:00", DateTime::FromParts(2024, 6, 15, 10, 0, 0),
       Sentence("0"), "-1 Days, 11 Hours 0 Minutes and 0 Seconds", "-13", "-780", "-46,800"},
      {"born tomorrow", "6/16/2024", "00:00:00", DateTime::FromParts(2024, 6, 15, 10, 0, 0), "",
       "This is an impossible birthdate", "", "", "", true},
      {"born before day 0: each calendar day counts one day", "12/29/1899", "18:00:00",
       DateTime::FromParts(1899, 12, 31, 12, 0, 0), Sentence("0"), "1 Days, 18 Hours 0 Minutes and 0 Seconds",
       "42", "2,520", "151,200"},
      {"no birth date: nothing changes", "", "12:00:00", newYear2000, nullopt, nullopt, nullopt, nullopt,
       nullopt},
      {"not a date: nothing changes", "13/45/1990", "12:00:00", newYear2000, nullopt, nullopt, nullopt,
       nullopt, nullopt},
  };
  for (const TickCase& c : cases) {
    ExpectLabels(c, Regional::usEnglish());
  }
}

// The label asks for month/day/year, so numeric dates are read month first in every
// region; a date that has only the day-first reading is read so.
TEST(PersonalClock, ReadsNumericDatesMonthFirstInEveryRegion) {
  // Read month first, 12/1/1990 is 1 December, 3677 days back; read day first, it would be 12
  // January and give 4000, so the number shows which reading was used.
  const DateTime now = DateTime::FromParts(2000, 12, 25, 0, 0, 0);
  const struct {
    const char* birthDate;
    const char* today;
  } cases[] = {
      {"12/1/1990", "3677 Days"},  {"12/25/1990", "3653 Days"}, {"25.12.1990", "3653 Days"},
      {"12.25.1990", "3653 Days"}, {"1990-12-25", "3653 Days"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.birthDate);
    EXPECT_EQ(tools::TickClock(c.birthDate, "", now, Regional::usEnglish()).today, c.today);
    EXPECT_EQ(tools::TickClock(c.birthDate, "", now, German()).today, c.today);
  }
  EXPECT_EQ(tools::TickClock("December 1, 1990", "", now, Regional::usEnglish()).today, "3677 Days");
  EXPECT_EQ(tools::TickClock("1. Dezember 1990", "", now, German()).today, "3677 Days");
  // Neither reading has a month 13, so the text is no date and the label is left alone.
  EXPECT_EQ(tools::TickClock("13/13/1990", "", now, German()).today, nullopt);
}

// Only the separators differ from the US English row with the same inputs; the sentence stays in
// English.
TEST(PersonalClock, WritesTotalsInTheUsersRegionalForm) {
  ExpectLabels(
      {"every borrow", "1/1/1990", "18:45:30", DateTime::FromParts(2000, 1, 1, 12, 30, 15), Sentence("10"),
       "3651 Days, 17 Hours 44 Minutes and 45 Seconds", "87.641", "5.258.504", "315.510.285"},
      German());
}

// The boxes take several lines, so a stray Enter leaves a line break nobody sees.
TEST(PersonalClock, IgnoresLineBreaksAndBlanksAroundTheTexts) {
  const DateTime now = DateTime::FromParts(2000, 1, 1, 12, 30, 15);
  // Breaks before and after the date are crossed with those around the time, and every pair must
  // give the same labels as the clean texts.
  for (const char* birthDate : {"1/1/1990\n", "1/1/1990\r\n", "1/1/1990 \n\n ", "\n1/1/1990"}) {
    for (const char* birthTime : {"18:45:30\n", " 18:45:30 \r\n"}) {
      ExpectLabels({"line breaks", birthDate, birthTime, now, Sentence("10"),
                    "3651 Days, 17 Hours 44 Minutes and 45 Seconds", "87,641", "5,258,504", "315,510,285"},
                   Regional::usEnglish());
    }
  }
  // Trimming reaches the ends only: a break within the date makes it unreadable, so no label
  // changes.
  ExpectLabels({"a break inside", "1/1\n/1990", "", now, nullopt, nullopt, nullopt, nullopt, nullopt},
               Regional::usEnglish());
}

// The whole caption is compared, so the two blanks after the comma count as well.
TEST(PersonalClock, CaptionJoinsLongTimeAndLongDate) {
  EXPECT_EQ(tools::ClockCaption(DateTime::FromParts(2000, 1, 1, 12, 30, 15), Regional::usEnglish()),
            "Current Time: 12:30:15 PM,  Saturday, January 1, 2000");
}

}  // namespace
