// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "format/text_scan.h"

namespace format {
namespace {

// A value as its 15 significant decimal digits, the form every display starts from:
// digits[0] stands at 10^exponent, trailing zeros are dropped, zero has no digits.
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

Decimal SignificantDigits(double value) {
  Decimal decimal;
  decimal.negative = std::signbit(value);
  if (value == 0) {
    return decimal;
  }
  // Precision 14 in scientific form writes exactly 15 significant digits, correctly
  // rounded: "d.ddddddddddddddde+XX".
  char buffer[32];
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14);
  const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
  const std::size_t e = text.find('e');
  decimal.digits.reserve(15);
  decimal.digits.push_back(text[0]);
  decimal.digits.append(text.substr(2, e - 2));
  std::size_t exponentStart = e + 1;
  if (text[exponentStart] == '+') {
    ++exponentStart;
  }
  std::from_chars(text.data() + exponentStart, text.data() + text.size(), decimal.exponent);
  while (!decimal.digits.empty() && decimal.digits.back() == '0') {
    decimal.digits.pop_back();
  }
  return decimal;
}

// Keeps the digits at 10^lowest and above, a half going away from zero.
void RoundAt(Decimal& decimal, int lowest) {
  const long keep = static_cast<long>(decimal.exponent) - lowest + 1;
  if (keep >= static_cast<long>(decimal.digits.size())) {
    return;
  }
  if (keep < 0) {
    decimal.digits.clear();
    return;
  }
  const bool up = decimal.digits[static_cast<std::size_t>(keep)] >= '5';
  decimal.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    while (!decimal.digits.empty() && decimal.digits.back() == '9') {
      decimal.digits.pop_back();
    }
    if (decimal.digits.empty()) {
      decimal.digits.push_back('1');
      ++decimal.exponent;
    } else {
      ++decimal.digits.back();
    }
  }
  while (!decimal.digits.empty() && decimal.digits.back() == '0') {
    decimal.digits.pop_back();
  }
}

char DigitAt(const Decimal& decimal, int power) {
  const long index = static_cast<long>(decimal.exponent) - power;
  if (index < 0 || index >= static_cast<long>(decimal.digits.size())) {
    return '0';
  }
  return decimal.digits[static_cast<std::size_t>(index)];
}

void AppendSign(std::string& out, const Decimal& decimal) {
  if (decimal.negative && !decimal.digits.empty()) {
    out += '-';
  }
}

// The integer digits (at least minDigits, grouped in threes when a separator is
// given), then the separator and exactly `decimals` digits. The decimal must already
// be rounded at 10^-decimals.
void AppendFixed(std::string& out, const Decimal& decimal, int minDigits, std::string_view grouping,
                 int decimals, std::string_view decimalSeparator) {
  const int highest = decimal.digits.empty() ? -1 : decimal.exponent;
  const int integerDigits = std::max(highest + 1, minDigits);
  for (int power = integerDigits - 1; power >= 0; --power) {
    out += DigitAt(decimal, power);
    if (power > 0 && power % 3 == 0) {
      out += grouping;
    }
  }
  if (decimals > 0) {
    out += decimalSeparator;
    for (int power = -1; power >= -decimals; --power) {
      out += DigitAt(decimal, power);
    }
  }
}

// "E", the exponent's sign (the minus always, the plus when asked) and at least
// `minDigits` digits.
void AppendExponent(std::string& out, int exponent, bool plusSign, int minDigits) {
  out += 'E';
  if (exponent < 0) {
    out += '-';
  } else if (plusSign) {
    out += '+';
  }
  char buffer[16];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::abs(exponent));
  const int length = static_cast<int>(written.ptr - buffer);
  out.append(static_cast<std::size_t>(std::max(0, minDigits - length)), '0');
  out.append(buffer, written.ptr);
}

std::string NonFiniteText(double value) {
  if (std::isnan(value)) {
    return "NaN";
  }
  return value < 0 ? "-Infinity" : "Infinity";
}

// The number patterns in the letters 0 # , . % E: an integer part of # 0 and , (a
// comma asks for grouping), an optional point with zeros, then a "%" or an exponent
// part ("E-00", "E+00", optionally after a blank).
struct NumberPattern {
  int minIntegerDigits = 0;
  bool grouped = false;
  int decimals = 0;
  bool percent = false;
  bool scientific = false;
  std::string_view beforeExponent;  // the blank in "0.00 E-00"
  bool exponentPlus = false;
  int exponentDigits = 0;
};

std::optional<NumberPattern> ReadPattern(std::string_view text) {
  NumberPattern pattern;
  std::size_t i = 0;
  int integerPlaces = 0;
  for (; i < text.size() && (text[i] == '#' || text[i] == '0' || text[i] == ','); ++i) {
    if (text[i] == ',') {
      pattern.grouped = true;
    } else {
      ++integerPlaces;
      pattern.minIntegerDigits += text[i] == '0';
    }
  }
  if (integerPlaces == 0) {
    return std::nullopt;
  }
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && text[i] == '0'; ++i) {
      ++pattern.decimals;
    }
  }
  const std::string_view rest = text.substr(i);
  if (rest.empty()) {
    return pattern;
  }
  if (rest == "%") {
    pattern.percent = true;
    return pattern;
  }
  const std::size_t e = rest.find_first_of("Ee");
  if (e == std::string_view::npos || rest.substr(0, e).find_first_not_of(' ') != std::string_view::npos ||
      e + 2 >= rest.size() || (rest[e + 1] != '-' && rest[e + 1] != '+') ||
      rest.find_first_not_of('0', e + 2) != std::string_view::npos || pattern.grouped || integerPlaces != 1 ||
      pattern.minIntegerDigits != 1) {
    return std::nullopt;
  }
  pattern.scientific = true;
  pattern.beforeExponent = rest.substr(0, e);
  pattern.exponentPlus = rest[e + 1] == '+';
  pattern.exponentDigits = static_cast<int>(rest.size() - e - 2);
  return pattern;
}

std::string FormatFixed(const Decimal& value, int minDigits, bool grouped, int decimals,
                        const Regional& regional) {
  Decimal rounded = value;
  RoundAt(rounded, -decimals);
  std::string out;
  AppendSign(out, rounded);
  AppendFixed(out, rounded, minDigits, grouped ? std::string_view(regional.thousandsSeparator) : "", decimals,
              regional.decimalSeparator);
  return out;
}

std::string FormatScientific(const Decimal& value, const NumberPattern& pattern, const Regional& regional) {
  Decimal mantissa = value;
  if (!mantissa.digits.empty()) {
    RoundAt(mantissa, mantissa.exponent - pattern.decimals);
  }
  const int exponent = mantissa.digits.empty() ? 0 : mantissa.exponent;
  mantissa.exponent = 0;
  std::string out;
  AppendSign(out, mantissa);
  AppendFixed(out, mantissa, 1, "", pattern.decimals, regional.decimalSeparator);
  out += pattern.beforeExponent;
  AppendExponent(out, exponent, pattern.exponentPlus, pattern.exponentDigits);
  return out;
}

std::string FormatCurrency(const Decimal& value, const Regional& regional) {
  Decimal rounded = value;
  RoundAt(rounded, -regional.currencyDecimals);
  std::string number;
  AppendFixed(number, rounded, 1, regional.thousandsSeparator, regional.currencyDecimals,
              regional.decimalSeparator);
  const bool negative = rounded.negative && !rounded.digits.empty();
  const std::string& form = negative ? regional.currencyNegative : regional.currencyPositive;
  std::string out;
  for (std::size_t i = 0; i < form.size(); ++i) {
    if (form[i] == '%' && i + 1 < form.size() && (form[i + 1] == 's' || form[i + 1] == 'n')) {
      out += form[i + 1] == 's' ? std::string_view(regional.currencySymbol) : std::string_view(number);
      ++i;
    } else {
      out += form[i];
    }
  }
  return out;
}

bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }

int HexDigitValue(char c) {
  if (IsDigit(c)) {
    return c - '0';
  }
  const char lower = AsciiLower(c);
  return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

struct Radix {
  double value = 0;
  std::size_t length = 0;
};

// "&H1F" or "&O17" at the start of the text: the value and how many characters it
// took; nullopt when the text does not start so or no digit follows.
std::optional<Radix> ReadRadixNumber(std::string_view text) {
  if (text.size() < 3 || text[0] != '&') {
    return std::nullopt;
  }
  const char kind = AsciiLower(text[1]);
  if (kind != 'h' && kind != 'o') {
    return std::nullopt;
  }
  const int base = kind == 'h' ? 16 : 8;
  Radix radix;
  std::size_t i = 2;
  for (; i < text.size(); ++i) {
    const int digit = base == 16 ? HexDigitValue(text[i]) : (IsOctalDigit(text[i]) ? text[i] - '0' : -1);
    if (digit < 0) {
      break;
    }
    radix.value = radix.value * base + digit;
  }
  if (i == 2) {
    return std::nullopt;
  }
  radix.length = i;
  return radix;
}

// The power of ten of the smallest subnormal double, 4.9e-324: anything whose first
// digit stands lower rounds to zero.
constexpr long long kSmallestSubnormalPower = -324;

// Exponents saturate here, far beyond the double range, so that adding the mantissa's
// digit positions to one can never overflow: "1e9223372036854775807" is simply huge.
constexpr long long kExponentLimit = 1LL << 52;

// "[+-]digits" of any length.
long long ReadExponent(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    text.remove_prefix(1);
  }
  long long exponent = 0;
  for (const char digit : text) {
    exponent = std::min(exponent * 10 + (digit - '0'), kExponentLimit);
  }
  return negative ? -exponent : exponent;
}

// Reads a plain ASCII number ("-12.5e3", digits on at least one side of the point) of
// any length. Beyond the double range: an infinity of its sign; below it: the nearest
// double, zero or subnormal ("3e-324" -> 4.9e-324, "2e-324" -> 0).
double ReadPlainNumber(std::string_view ascii) {
  const bool negative = ascii.front() == '-';
  if (negative) {
    ascii.remove_prefix(1);
  }
  const double zero = negative ? -0.0 : 0.0;
  const double infinity =
      negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  const std::size_t e = ascii.find('e');
  const std::string_view mantissa = ascii.substr(0, e);
  const long long exponent = e == std::string_view::npos ? 0 : ReadExponent(ascii.substr(e + 1));
  const std::size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) {
    return zero;
  }
  const std::size_t last = mantissa.find_last_of("123456789");
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  // The power of ten of the first significant digit decides the far ends; the library
  // reads the rest, given the significant digits and an exponent that fits.
  const long long lead =
      exponent + static_cast<long long>(point) - static_cast<long long>(first) - (first < point ? 1 : 0);
  if (lead > std::numeric_limits<double>::max_exponent10) {
    return infinity;
  }
  if (lead < kSmallestSubnormalPower) {
    return zero;
  }
  std::string normal;
  normal.reserve(last - first + 24);
  for (std::size_t i = first; i <= last; ++i) {
    if (mantissa[i] != '.') {
      normal += mantissa[i];
    }
  }
  normal += 'e';
  normal += std::to_string(lead - static_cast<long long>(normal.size() - 2));
  double value = 0;
  if (std::from_chars(normal.data(), normal.data() + normal.size(), value).ec ==
      std::errc::result_out_of_range) {
    return lead > 0 ? infinity : zero;
  }
  return negative ? -value : value;
}

// Reads digits (thousands separators may stand between them), optionally the decimal
// separator and digits, and an exponent when digits follow its E, from the start of
// the text into plain ASCII ("1,234.5e3" -> "1234.5e3"). Gives the characters read,
// 0 when no digit leads.
std::size_t ReadUnsignedNumber(std::string_view text, std::string_view thousands, std::string_view decimal,
                               std::string& ascii) {
  std::size_t i = 0;
  bool anyDigit = false;
  while (i < text.size()) {
    if (IsDigit(text[i])) {
      ascii += text[i++];
      anyDigit = true;
    } else if (!thousands.empty() && anyDigit && text.substr(i, thousands.size()) == thousands &&
               i + thousands.size() < text.size() && IsDigit(text[i + thousands.size()])) {
      i += thousands.size();
    } else {
      break;
    }
  }
  if (!decimal.empty() && text.substr(i, decimal.size()) == decimal) {
    i += decimal.size();
    if (!anyDigit) {
      ascii += '0';
    }
    ascii += '.';
    while (i < text.size() && IsDigit(text[i])) {
      ascii += text[i++];
      anyDigit = true;
    }
  }
  if (!anyDigit) {
    return 0;
  }
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
      ++j;
    }
    if (j < text.size() && IsDigit(text[j])) {
      ascii += 'e';
      ascii += text.substr(i + 1, j - i - 1);
      while (j < text.size() && IsDigit(text[j])) {
        ascii += text[j++];
      }
      i = j;
    }
  }
  return i;
}

bool StripPrefix(std::string_view& text, std::string_view prefix) {
  if (prefix.empty() || !text.starts_with(prefix)) {
    return false;
  }
  text.remove_prefix(prefix.size());
  return true;
}

bool StripSuffix(std::string_view& text, std::string_view suffix) {
  if (suffix.empty() || !text.ends_with(suffix)) {
    return false;
  }
  text.remove_suffix(suffix.size());
  return true;
}

bool StripSign(std::string_view& text, bool atEnd, bool& negative) {
  if (text.empty()) {
    return false;
  }
  const char c = atEnd ? text.back() : text.front();
  if (c != '+' && c != '-') {
    return false;
  }
  negative = c == '-';
  atEnd ? text.remove_suffix(1) : text.remove_prefix(1);
  return true;
}

}  // namespace

Regional Regional::usEnglish() {
  Regional regional;
  regional.monthNames = {"January", "February", "March",     "April",   "May",      "June",
                         "July",    "August",   "September", "October", "November", "December"};
  regional.monthShortNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  regional.dayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  regional.dayShortNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  return regional;
}

double ParseLeadingNumber(std::string_view text) {
  std::string compact;
  compact.reserve(text.size());
  for (const char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') {
      compact += c;
    }
  }
  if (const auto radix = ReadRadixNumber(compact)) {
    return radix->value;
  }
  std::string_view rest = compact;
  std::string ascii;
  ascii.reserve(compact.size() + 1);
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
    if (rest.front() == '-') {
      ascii += '-';
    }
    rest.remove_prefix(1);
  }
  if (ReadUnsignedNumber(rest, "", ".", ascii) == 0) {
    return 0;
  }
  return ReadPlainNumber(ascii);
}

std::optional<double> ConvertToNumber(std::string_view text, const Regional& regional) {
  std::string_view rest = TrimBlanks(text);
  if (const auto radix = ReadRadixNumber(rest)) {
    if (radix->length != rest.size() || !std::isfinite(radix->value)) {
      return std::nullopt;
    }
    return radix->value;
  }
  bool negative = false;
  bool signed_ = false;
  if (rest.size() >= 2 && rest.front() == '(' && rest.back() == ')') {
    rest = rest.substr(1, rest.size() - 2);
    negative = true;
    signed_ = true;
  }
  // Around the number: at most one sign (before or after) and at most one currency
  // symbol (before or after, blanks allowed between it and the number).
  bool currency = false;
  for (bool progress = true; progress;) {
    progress = false;
    if (!signed_ && (StripSign(rest, false, negative) || StripSign(rest, true, negative))) {
      signed_ = progress = true;
    }
    if (!currency && StripPrefix(rest, regional.currencySymbol)) {
      rest = TrimBlanks(rest);
      currency = progress = true;
    } else if (!currency && StripSuffix(rest, regional.currencySymbol)) {
      rest = TrimBlanks(rest);
      currency = progress = true;
    }
  }
  std::string ascii;
  ascii.reserve(rest.size() + 1);
  const std::size_t read =
      ReadUnsignedNumber(rest, regional.thousandsSeparator, regional.decimalSeparator, ascii);
  if (read == 0 || read != rest.size()) {
    return std::nullopt;
  }
  const double value = ReadPlainNumber(ascii);
  if (!std::isfinite(value)) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

bool IsNumberText(std::string_view text, const Regional& regional) {
  return ConvertToNumber(text, regional).has_value();
}

std::optional<std::int16_t> ConvertToInteger(std::string_view text, const Regional& regional) {
  const auto value = ConvertToNumber(text, regional);
  if (!value) {
    return std::nullopt;
  }
  double rounded = std::round(*value);
  if (std::fabs(*value - std::trunc(*value)) == 0.5) {
    rounded = 2 * std::round(*value / 2);
  }
  if (rounded < std::numeric_limits<std::int16_t>::min() ||
      rounded > std::numeric_limits<std::int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(rounded);
}

std::string NumberToText(double value, const Regional& regional) {
  if (!std::isfinite(value)) {
    return NonFiniteText(value);
  }
  const Decimal decimal = SignificantDigits(value);
  if (decimal.digits.empty()) {
    return "0";
  }
  std::string out;
  AppendSign(out, decimal);
  const int decimals = static_cast<int>(decimal.digits.size()) - 1 - decimal.exponent;
  if (decimal.exponent >= -4 && decimal.exponent <= 14) {
    AppendFixed(out, decimal, 1, "", std::max(0, decimals), regional.decimalSeparator);
  } else {
    out += decimal.digits[0];
    if (decimal.digits.size() > 1) {
      out += regional.decimalSeparator;
      out.append(decimal.digits, 1);
    }
    AppendExponent(out, decimal.exponent, true, 2);
  }
  return out;
}

std::string FormatValue(double value, std::string_view pattern, const Regional& regional) {
  if (!std::isfinite(value)) {
    return NonFiniteText(value);
  }
  if (EqualsIgnoringCase(pattern, "currency")) {
    return FormatCurrency(SignificantDigits(value), regional);
  }
  if (EqualsIgnoringCase(pattern, "percent")) {
    Decimal percent = SignificantDigits(value);
    percent.exponent += 2;
    return FormatFixed(percent, 1, false, 2, regional) + '%';
  }
  const auto numberPattern = ReadPattern(pattern);
  if (!numberPattern) {
    return NumberToText(value, regional);
  }
  Decimal decimal = SignificantDigits(value);
  if (numberPattern->scientific) {
    return FormatScientific(decimal, *numberPattern, regional);
  }
  if (numberPattern->percent) {
    decimal.exponent += 2;
  }
  std::string out = FormatFixed(decimal, numberPattern->minIntegerDigits, numberPattern->grouped,
                                numberPattern->decimals, regional);
  if (numberPattern->percent) {
    out += '%';
  }
  return out;
}

}  // namespace format
