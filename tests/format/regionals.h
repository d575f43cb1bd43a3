// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "format/format.h"

// A German setting: decimal comma, point grouping, the euro sign after the amount,
// day-month-year dates and a 24-hour clock.
inline format::Regional German() {
  format::Regional regional;
  regional.decimalSeparator = ",";
  regional.thousandsSeparator = ".";
  regional.currencySymbol = "€";
  regional.currencyPositive = "%n %s";
  regional.currencyNegative = "-%n %s";
  regional.longDateFormat = "dddd, d. MMMM yyyy";
  regional.longTimeFormat = "HH:mm:ss";
  regional.monthNames = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                         "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
  regional.monthShortNames = {"Jan.", "Feb.", "März", "Apr.", "Mai",  "Juni",
                              "Juli", "Aug.", "Sep.", "Okt.", "Nov.", "Dez."};
  regional.dayNames = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
  regional.dayShortNames = {"So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa."};
  regional.shortDateOrder = format::DateOrder::DayMonthYear;
  return regional;
}
