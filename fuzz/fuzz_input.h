// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "format/format.h"

// What every fuzz target shares: taking typed values off the front of the input, the
// regional settings to read and write in, and a check that aborts, so that libFuzzer
// and the corpus test both report a broken promise as a crash.
namespace fuzz {

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

  std::uint8_t Byte() {
    if (m_size == 0) {
      return 0;
    }
    --m_size;
    return *m_data++;
  }

  // Any bit pattern, infinities and NaNs included; zero when the input runs short.
  double Double() {
    std::uint64_t bits = 0;
    const std::size_t taken = m_size < sizeof bits ? m_size : sizeof bits;
    std::memcpy(&bits, m_data, taken);
    m_data += taken;
    m_size -= taken;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }

  std::string_view Rest() const { return {reinterpret_cast<const char*>(m_data), m_size}; }

 private:
  const std::uint8_t* m_data;
  std::size_t m_size;
};

inline format::Regional Swiss() {
  format::Regional regional = format::Regional::usEnglish();
  regional.thousandsSeparator = "\u2019";
  regional.currencySymbol = "CHF";
  regional.currencyPositive = "%s %n";
  regional.currencyNegative = "%s-%n";
  regional.shortDateOrder = format::DateOrder::DayMonthYear;
  regional.longTimeFormat = "HH:mm:ss";
  return regional;
}

// A decimal comma, the narrow no-break space (also a blank) as the group separator,
// and the euro sign after the amount.
inline format::Regional French() {
  format::Regional regional = format::Regional::usEnglish();
  regional.decimalSeparator = ",";
  regional.thousandsSeparator = "\u202F";
  regional.currencySymbol = "\u20AC";
  regional.currencyPositive = "%n %s";
  regional.currencyNegative = "-%n %s";
  regional.currencyDecimals = 2;
  regional.longDateFormat = "dddd d MMMM yyyy";
  regional.longTimeFormat = "HH:mm:ss";
  regional.monthNames = {"janvier", "f\u00E9vrier", "mars",      "avril",   "mai",      "juin",
                         "juillet", "ao\u00FBt",    "septembre", "octobre", "novembre", "d\u00E9cembre"};
  regional.monthShortNames = {"janv.", "f\u00E9vr.", "mars",  "avr.", "mai",  "juin",
                              "juil.", "ao\u00FBt",  "sept.", "oct.", "nov.", "d\u00E9c."};
  regional.dayNames = {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"};
  regional.dayShortNames = {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."};
  regional.shortDateOrder = format::DateOrder::DayMonthYear;
  regional.amText = "";
  regional.pmText = "";
  return regional;
}

inline const format::Regional& PickRegional(std::uint8_t choice) {
  static const format::Regional kRegionals[] = {format::Regional::usEnglish(), Swiss(), French()};
  return kRegionals[choice % (sizeof kRegionals / sizeof kRegionals[0])];
}

inline void Require(bool holds) {
  if (!holds) {
    std::abort();
  }
}

}  // namespace fuzz
