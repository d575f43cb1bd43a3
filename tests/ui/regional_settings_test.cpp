// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "ui/child_form.h"

#include "ui/regional_settings.h"

namespace {

using format::DateTime;
using format::FormatValue;

// Restores the test main's locale, whatever a test set.
class RegionalFromLocale : public ::testing::Test {
 protected:
  // The default has to be set before the refresh, because the stored settings are rebuilt from the
  // locale in force at that moment. With the steps swapped, the next test would start with this
  // test's regional settings.
  void TearDown() override {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ui::RefreshSystemRegional();
  }

  // The locale is made the process default first, and QLocale() then picks it up. It stays the
  // default until the next call or TearDown, while the returned settings are a value of their own,
  // so one test can hold several regions at once.
  static format::Regional RegionalOf(QLocale::Language language, QLocale::Territory territory) {
    QLocale::setDefault(QLocale(language, territory));
    return ui::RegionalFrom(QLocale());
  }
};

TEST_F(RegionalFromLocale, UnitedStatesEnglish) {
  const format::Regional us = RegionalOf(QLocale::English, QLocale::UnitedStates);
  const DateTime evening = DateTime::FromParts(2026, 12, 22, 17, 5, 9);
  EXPECT_EQ(FormatValue(1234.5, "currency", us), "$1,234.50");
  // A negative amount is put in parentheses here and carries no minus sign.
  EXPECT_EQ(FormatValue(-1234.5, "currency", us), "($1,234.50)");
  // The three decimals of the pattern round 1234.5678 up to 1,234.568.
  EXPECT_EQ(FormatValue(1234.5678, "##,##0.000", us), "1,234.568");
  EXPECT_EQ(FormatValue(evening, "Long Date", us), "Tuesday, December 22, 2026");
  EXPECT_EQ(FormatValue(evening, "Long Time", us), "5:05:09 PM");
  EXPECT_EQ(format::ConvertToDate("Jan 2, 1990 6:45 pm", us), DateTime::FromParts(1990, 1, 2, 18, 45));
  // The month comes first, so 1/2 is January 2. The German test reads 2.1. as the same day.
  EXPECT_EQ(format::ConvertToDate("1/2/1990", us), DateTime::FromParts(1990, 1, 2));
}

TEST_F(RegionalFromLocale, GermanWithDecimalCommaAndTrailingEuro) {
  const format::Regional de = RegionalOf(QLocale::German, QLocale::Germany);
  const DateTime evening = DateTime::FromParts(2026, 12, 22, 17, 5, 9);
  EXPECT_EQ(FormatValue(1234.5, "currency", de), "1.234,50\u00A0€");
  // The minus leads and the euro sign trails after a no-break space, unlike the parentheses of the
  // United States form.
  EXPECT_EQ(FormatValue(-1234.5, "currency", de), "-1.234,50\u00A0€");
  EXPECT_EQ(format::ConvertToNumber("-1.234,50 €", de), -1234.5);
  // Formatted text has to read back as the same number, with the no-break space and the currency
  // sign still in it.
  EXPECT_EQ(format::ConvertToNumber(FormatValue(-1234.5, "currency", de), de), -1234.5);
  // In the pattern the comma and the dot only mark grouping and decimals. The locale supplies the
  // characters written, so both come out swapped.
  EXPECT_EQ(FormatValue(1234.5678, "##,##0.000", de), "1.234,568");
  EXPECT_EQ(FormatValue(evening, "Long Date", de), "Dienstag, 22. Dezember 2026");
  EXPECT_EQ(FormatValue(evening, "Long Time", de), "17:05:09");
  EXPECT_EQ(format::ConvertToDate("2.1.1990", de), DateTime::FromParts(1990, 1, 2));
  EXPECT_EQ(format::ConvertToDate("2. März 1990", de), DateTime::FromParts(1990, 3, 2));
}

TEST_F(RegionalFromLocale, OtherOrdersAndCurrencies) {
  const format::Regional japan = RegionalOf(QLocale::Japanese, QLocale::Japan);
  EXPECT_EQ(japan.shortDateOrder, format::DateOrder::YearMonthDay);
  EXPECT_EQ(japan.currencyDecimals, 0);
  // The two-digit year 90 is taken as 1990, and the year-first order makes 1 the month and 2 the
  // day.
  EXPECT_EQ(format::ConvertToDate("90/1/2", japan), DateTime::FromParts(1990, 1, 2));
  EXPECT_EQ(format::ConvertToDate("2 Jan 1990", RegionalOf(QLocale::English, QLocale::Canada)),
            DateTime::FromParts(1990, 1, 2));
  // The time zone leads this long time form.
  const format::Regional china = RegionalOf(QLocale::Chinese, QLocale::China);
  EXPECT_EQ(FormatValue(DateTime::FromParts(2026, 12, 22, 17, 5, 9), "Long Time", china), "17:05:09");
  // A minus sign that is not the hyphen-minus.
  const format::Regional sweden = RegionalOf(QLocale::Swedish, QLocale::Sweden);
  EXPECT_EQ(FormatValue(-1234.5, "currency", sweden), "-1\u00A0234,50\u00A0kr");
  // The pattern keeps one decimal, which is all that -1234.5 has, so nothing is lost to rounding
  // before the text is read back.
  EXPECT_EQ(format::ConvertToNumber(FormatValue(-1234.5, "##,##0.0", sweden), sweden), -1234.5);
}

TEST_F(RegionalFromLocale, NoRegionChosenReadsAsUnitedStatesEnglish) {
  const format::Regional posix = ui::RegionalFrom(QLocale::c());
  EXPECT_EQ(FormatValue(1234.5, "currency", posix), "$1,234.50");
  // Both 12 and 10 could be months, so the result shows the order: a day-first reading would give
  // October 12.
  EXPECT_EQ(format::ConvertToDate("12/10/1990", posix), DateTime::FromParts(1990, 12, 10));
}

TEST_F(RegionalFromLocale, SystemRegionalFollowsTheSystemLocale) {
  const format::Regional system = ui::SystemRegional();
  EXPECT_EQ(system.decimalSeparator, QLocale::system().decimalPoint().toStdString());
  EXPECT_EQ(system.currencySymbol, QLocale::system().currencySymbol().toStdString());
  // The stored month names count from 0 and Qt's months from 1, so both sides name January.
  EXPECT_EQ(system.monthNames[0], QLocale::system().monthName(1).toStdString());
}

// Built once, the settings stay as they are until the locale changes or a window is
// shown.
TEST_F(RegionalFromLocale, SystemRegionalIsRebuiltOnALocaleChangeAndAtAWindowsShowing) {
  // The rebuild gives a known start: the United States default, whose decimal separator is a dot.
  ui::RefreshSystemRegional();
  EXPECT_EQ(ui::SystemRegional().decimalSeparator, ".");
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  // Changing the default locale alone sends no event, so the settings built above are still
  // returned.
  EXPECT_EQ(ui::SystemRegional().decimalSeparator, ".");
  QEvent change(QEvent::LocaleChange);
  // sendEvent delivers the event before it returns, so the next line already sees the German
  // settings.
  QApplication::sendEvent(qApp, &change);
  EXPECT_EQ(ui::SystemRegional().decimalSeparator, ",");
  EXPECT_EQ(ui::SystemRegional().monthNames[2], "März");

  // No locale event follows this change. Until a form is shown, index 2, which is March, keeps its
  // German name; afterwards it is the French one.
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  QWidget plain;
  plain.show();
  EXPECT_EQ(ui::SystemRegional().monthNames[2], "März");  // not a window of the program
  ui::ChildForm form(
      ui::ChildWindowDesign{.caption = QStringLiteral("Form"), .widthTwips = 1500, .heightTwips = 1500});
  form.show();
  EXPECT_EQ(ui::SystemRegional().monthNames[2], "mars");
}

}  // namespace
