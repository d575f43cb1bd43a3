// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/regional_settings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <algorithm>

#include "ui/child_form.h"

namespace ui {
namespace {

// Qt's long time form ends in the time zone ("h:mm:ss AP t"); the clock shows none,
// so each unquoted "t" goes with the blanks beside it.
QString WithoutTimeZone(const QString& form) {
  QString out;
  bool quoted = false;
  bool afterZone = false;
  for (const QChar c : form) {
    if (c == u'\'') {
      quoted = !quoted;
    }
    if (!quoted && c == u't') {
      while (!out.isEmpty() && out.back().isSpace()) {
        out.chop(1);
      }
      afterZone = true;
      continue;
    }
    if (afterZone && out.isEmpty() && c.isSpace()) {
      continue;
    }
    afterZone = false;
    out += c;
  }
  return out.trimmed();
}

// Qt's currency text of an amount with "%s" for the symbol and "%n" for the digits,
// every minus written as "-": "$1.00" -> "%s%n", "-1,00 €" -> "-%n %s".
QString CurrencyForm(const QLocale& locale, double amount, const QString& symbol) {
  QString text = locale.toCurrencyString(amount, symbol);
  const auto first = std::find_if(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
  const auto last = std::find_if(text.crbegin(), text.crend(), [](QChar c) { return c.isDigit(); });
  if (first != text.cend()) {
    const qsizetype from = first - text.cbegin();
    const qsizetype to = text.crend() - last;
    text.replace(from, to - from, QStringLiteral("%n"));
  }
  if (!symbol.isEmpty()) {
    const qsizetype at = text.indexOf(symbol);
    if (at >= 0) {
      text.replace(at, symbol.size(), QStringLiteral("%s"));
    }
  }
  return text.replace(locale.negativeSign(), QStringLiteral("-"));
}

// The decimals Qt writes in a currency amount: "$1.00" -> 2, "￥1" -> 0.
int CurrencyDecimals(const QLocale& locale, const QString& symbol) {
  const QString text = locale.toCurrencyString(1.0, symbol);
  const qsizetype point = text.indexOf(locale.decimalPoint());
  if (point < 0) {
    return 0;
  }
  int decimals = 0;
  for (qsizetype i = point + locale.decimalPoint().size(); i < text.size() && text[i].isDigit(); ++i) {
    ++decimals;
  }
  return decimals;
}

format::DateOrder ShortDateOrder(const QLocale& locale) {
  const QString form = locale.dateFormat(QLocale::ShortFormat);
  const qsizetype day = form.indexOf(u'd');
  const qsizetype month = form.indexOf(u'M');
  const qsizetype year = form.indexOf(u'y');
  if (year >= 0 && year < month && year < day) {
    return format::DateOrder::YearMonthDay;
  }
  if (day >= 0 && day < month) {
    return format::DateOrder::DayMonthYear;
  }
  return format::DateOrder::MonthDayYear;
}

// The settings live as long as the program, so a reference to them stays good; a
// rebuild only replaces their content.
struct BuiltRegional {
  format::Regional regional;
  bool stale = true;
};
BuiltRegional& Built() {
  static BuiltRegional built;
  return built;
}

// Sees every event of the application and drops the built settings when the locale
// changes or a window is about to show.
class RegionalWatch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::LocaleChange ||
        (event->type() == QEvent::Show && qobject_cast<ChildForm*>(watched) != nullptr)) {
      RefreshSystemRegional();
    }
    return false;
  }
};

void WatchLocaleChanges() {
  static QPointer<QCoreApplication> watched;
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr || watched == application) {
    return;
  }
  watched = application;
  application->installEventFilter(new RegionalWatch(application));
}

}  // namespace

const format::Regional& SystemRegional() {
  BuiltRegional& built = Built();
  if (built.stale) {
    WatchLocaleChanges();
    built.regional = RegionalFrom(QLocale());
    built.stale = false;
  }
  return built.regional;
}

void RefreshSystemRegional() { Built().stale = true; }

format::Regional RegionalFrom(const QLocale& locale) {
  // No region chosen (LANG unset or "C"): the POSIX conventions are United States
  // English, which the windows' labels also assume ("Month/Day/Year"); Qt's C locale
  // has no currency symbol and a day-first date.
  if (locale.language() == QLocale::C) {
    return format::Regional::usEnglish();
  }
  format::Regional regional;
  regional.decimalSeparator = locale.decimalPoint().toStdString();
  regional.thousandsSeparator = locale.groupSeparator().toStdString();
  const QString symbol = locale.currencySymbol(QLocale::CurrencySymbol);
  regional.currencySymbol = symbol.toStdString();
  regional.currencyPositive = CurrencyForm(locale, 1.0, symbol).toStdString();
  regional.currencyNegative = CurrencyForm(locale, -1.0, symbol).toStdString();
  regional.currencyDecimals = CurrencyDecimals(locale, symbol);
  regional.longDateFormat = locale.dateFormat(QLocale::LongFormat).toStdString();
  regional.longTimeFormat = WithoutTimeZone(locale.timeFormat(QLocale::LongFormat)).toStdString();
  for (int month = 1; month <= 12; ++month) {
    regional.monthNames[month - 1] = locale.monthName(month, QLocale::LongFormat).toStdString();
    regional.monthShortNames[month - 1] = locale.monthName(month, QLocale::ShortFormat).toStdString();
  }
  // Qt counts weekdays from Monday = 1 to Sunday = 7; the names start with Sunday.
  for (int day = 0; day < 7; ++day) {
    const int qtDay = day == 0 ? 7 : day;
    regional.dayNames[day] = locale.dayName(qtDay, QLocale::LongFormat).toStdString();
    regional.dayShortNames[day] = locale.dayName(qtDay, QLocale::ShortFormat).toStdString();
  }
  regional.shortDateOrder = ShortDateOrder(locale);
  regional.amText = locale.amText().toStdString();
  regional.pmText = locale.pmText().toStdString();
  return regional;
}

}  // namespace ui
