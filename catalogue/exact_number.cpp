// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact_number.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace catalogue {
namespace {

constexpr std::uint32_t kBase = 1'000'000'000;
constexpr int kLimbDigits = 9;

// Enough digits that rounding the result to 15 digits cannot be disturbed.
constexpr std::string_view kPi = "3.14159265358979323846264338327950288419716939937510582097494";

}  // namespace

Natural::Natural(std::uint64_t value) {
  while (value != 0) {
    m_limbs.push_back(static_cast<std::uint32_t>(value % kBase));
    value /= kBase;
  }
}

Natural Natural::PowerOfTen(int exponent) {
  Natural result;
  result.m_limbs.assign(static_cast<std::size_t>(exponent / kLimbDigits), 0);
  std::uint32_t top = 1;
  for (int i = 0; i < exponent % kLimbDigits; ++i) {
    top *= 10;
  }
  result.m_limbs.push_back(top);
  return result;
}

Natural Natural::FromDigits(std::string_view digits) {
  Natural result;
  for (std::size_t end = digits.size(); end > 0;) {
    const std::size_t begin = end > std::size_t{kLimbDigits} ? end - kLimbDigits : 0;
    std::uint32_t limb = 0;
    for (std::size_t i = begin; i < end; ++i) {
      limb = limb * 10 + static_cast<std::uint32_t>(digits[i] - '0');
    }
    result.m_limbs.push_back(limb);
    end = begin;
  }
  result.Trim();
  return result;
}

void Natural::Trim() {
  while (!m_limbs.empty() && m_limbs.back() == 0) {
    m_limbs.pop_back();
  }
}

int Natural::DecimalDigits() const {
  if (IsZero()) {
    return 0;
  }
  int digits = static_cast<int>(m_limbs.size() - 1) * kLimbDigits;
  for (std::uint32_t top = m_limbs.back(); top != 0; top /= 10) {
    ++digits;
  }
  return digits;
}

Natural operator+(const Natural& a, const Natural& b) {
  Natural sum;
  std::uint32_t carry = 0;
  for (std::size_t i = 0; i < std::max(a.m_limbs.size(), b.m_limbs.size()) || carry != 0; ++i) {
    std::uint32_t limb = carry;
    limb += i < a.m_limbs.size() ? a.m_limbs[i] : 0;
    limb += i < b.m_limbs.size() ? b.m_limbs[i] : 0;
    carry = limb >= kBase ? 1 : 0;
    sum.m_limbs.push_back(limb - carry * kBase);
  }
  return sum;
}

Natural operator-(const Natural& a, const Natural& b) {
  Natural difference = a;
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < difference.m_limbs.size(); ++i) {
    std::int64_t limb =
        static_cast<std::int64_t>(difference.m_limbs[i]) - borrow - (i < b.m_limbs.size() ? b.m_limbs[i] : 0);
    borrow = limb < 0 ? 1 : 0;
    difference.m_limbs[i] = static_cast<std::uint32_t>(limb + borrow * kBase);
  }
  difference.Trim();
  return difference;
}

Natural operator*(const Natural& a, const Natural& b) {
  if (a.IsZero() || b.IsZero()) {
    return {};
  }
  std::vector<std::uint64_t> wide(a.m_limbs.size() + b.m_limbs.size() + 1, 0);
  for (std::size_t i = 0; i < a.m_limbs.size(); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < b.m_limbs.size() || carry != 0; ++j) {
      std::uint64_t cell =
          wide[i + j] + carry + (j < b.m_limbs.size() ? std::uint64_t{a.m_limbs[i]} * b.m_limbs[j] : 0);
      wide[i + j] = cell % kBase;
      carry = cell / kBase;
    }
  }
  Natural product;
  product.m_limbs.assign(wide.begin(), wide.end());
  product.Trim();
  return product;
}

std::strong_ordering operator<=>(const Natural& a, const Natural& b) {
  if (a.m_limbs.size() != b.m_limbs.size()) {
    return a.m_limbs.size() <=> b.m_limbs.size();
  }
  return std::lexicographical_compare_three_way(a.m_limbs.rbegin(), a.m_limbs.rend(), b.m_limbs.rbegin(),
                                                b.m_limbs.rend());
}

std::uint64_t Natural::DivideSmallQuotient(const Natural& a, const Natural& b, Natural& remainder) {
  constexpr int kBits = 62;
  std::array<Natural, kBits> multiples;  // b * 2^i
  multiples[0] = b;
  for (int i = 1; i < kBits; ++i) {
    multiples[i] = multiples[i - 1] + multiples[i - 1];
  }
  remainder = a;
  std::uint64_t quotient = 0;
  for (int i = kBits - 1; i >= 0; --i) {
    if (multiples[i] <= remainder) {
      remainder = remainder - multiples[i];
      quotient |= std::uint64_t{1} << i;
    }
  }
  return quotient;
}

Rational operator*(const Rational& a, const Rational& b) {
  Rational product;
  product.m_negative = a.m_negative != b.m_negative;
  product.m_numerator = a.m_numerator * b.m_numerator;
  product.m_denominator = a.m_denominator * b.m_denominator;
  return product;
}

Rational operator/(const Rational& a, const Rational& b) {
  Rational quotient;
  quotient.m_negative = a.m_negative != b.m_negative;
  quotient.m_numerator = a.m_numerator * b.m_denominator;
  quotient.m_denominator = a.m_denominator * b.m_numerator;
  return quotient;
}

std::optional<Rational> Rational::Power(int exponent) const {
  Rational result(1);
  for (int i = 0; i < (exponent < 0 ? -exponent : exponent); ++i) {
    result = result * *this;
    if (result.Digits() > kMaxExactDigits) {
      return std::nullopt;
    }
  }
  return exponent < 0 ? Rational(1) / result : result;
}

int Rational::Digits() const { return std::max(m_numerator.DecimalDigits(), m_denominator.DecimalDigits()); }

std::optional<Rational> Rational::FromDecimal(std::string_view text) {
  Rational value;
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
    value.m_negative = text[at] == '-';
    ++at;
  }
  std::string digits;
  long long fractionDigits = 0;
  bool point = false;
  for (; at < text.size(); ++at) {
    if (std::isdigit(static_cast<unsigned char>(text[at]))) {
      digits += text[at];
      fractionDigits += point ? 1 : 0;
    } else if (text[at] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits.empty()) {
    return std::nullopt;
  }
  // Saturates far beyond any power of ten that fits the digit limit.
  constexpr long long kExponentLimit = 1LL << 40;
  long long exponent = 0;
  if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
    ++at;
    bool negativeExponent = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
      negativeExponent = text[at] == '-';
      ++at;
    }
    const std::size_t start = at;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
      exponent = std::min(exponent * 10 + (text[at] - '0'), kExponentLimit);
    }
    if (at == start) {
      return std::nullopt;
    }
    exponent = negativeExponent ? -exponent : exponent;
  }
  if (at != text.size()) {
    return std::nullopt;
  }
  value.m_numerator = Natural::FromDigits(digits);
  if (value.IsZero()) {
    return Rational(0);
  }
  // A shift beyond the limit is cut to one just past it: the value is then too long
  // either way, and building it stays quick.
  const long long shift =
      std::clamp(exponent - fractionDigits, -kMaxExactDigits - 1LL, kMaxExactDigits + 1LL);
  if (shift >= 0) {
    value.m_numerator = value.m_numerator * Natural::PowerOfTen(static_cast<int>(shift));
  } else {
    value.m_denominator = Natural::PowerOfTen(static_cast<int>(-shift));
  }
  return value;
}

std::string Rational::ToGeneralText() const {
  if (IsZero()) {
    return "0";
  }
  constexpr int kDigits = 15;
  // e is the power of ten of the first significant digit: 10^e <= n/d < 10^(e+1).
  auto atLeastPowerOfTen = [this](int e) {
    return e >= 0 ? m_denominator * Natural::PowerOfTen(e) <= m_numerator
                  : m_denominator <= m_numerator * Natural::PowerOfTen(-e);
  };
  int e = m_numerator.DecimalDigits() - m_denominator.DecimalDigits();
  while (!atLeastPowerOfTen(e)) {
    --e;
  }
  while (atLeastPowerOfTen(e + 1)) {
    ++e;
  }
  const int shift = kDigits - 1 - e;  // n/d * 10^shift lies in [10^14, 10^15)
  const Natural scaledNumerator = shift >= 0 ? m_numerator * Natural::PowerOfTen(shift) : m_numerator;
  const Natural scaledDenominator = shift >= 0 ? m_denominator : m_denominator * Natural::PowerOfTen(-shift);
  Natural remainder;
  std::uint64_t significand = Natural::DivideSmallQuotient(scaledNumerator, scaledDenominator, remainder);
  if (scaledDenominator <= remainder + remainder) {
    ++significand;
  }
  if (significand == 1'000'000'000'000'000) {
    significand /= 10;
    ++e;
  }
  std::string digits = std::to_string(significand);
  digits.erase(digits.find_last_not_of('0') + 1);

  std::string text = IsNegative() ? "-" : "";
  if (e >= -4 && e < kDigits) {
    if (e < 0) {
      text += "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + digits;
    } else {
      const auto whole = static_cast<std::size_t>(e + 1);
      if (digits.size() <= whole) {
        text += digits + std::string(whole - digits.size(), '0');
      } else {
        text += digits.substr(0, whole) + "." + digits.substr(whole);
      }
    }
    return text;
  }
  text += digits.substr(0, 1);
  if (digits.size() > 1) {
    text += "." + digits.substr(1);
  }
  const std::string exponent = std::to_string(e < 0 ? -e : e);
  text += std::string("E") + (e < 0 ? "-" : "+") + (exponent.size() < 2 ? "0" : "") + exponent;
  return text;
}

namespace {

// Recursive descent over: expression = power {("*" | "/") power};
// power = atom ["^" whole]; atom = decimal | "pi" | "(" expression ")".
class ExpressionParser {
 public:
  explicit ExpressionParser(std::string_view text) : m_text(text) {}

  ExpressionResult Parse() {
    std::optional<Rational> value = Expression();
    SkipBlanks();
    if (value && m_at != m_text.size()) {
      Fail("unexpected '" + std::string(m_text.substr(m_at, 1)) + "'");
    }
    if (!m_error.empty()) {
      return {std::nullopt, m_error};
    }
    return {value, {}};
  }

 private:
  std::optional<Rational> Expression() {
    std::optional<Rational> value = Power();
    while (value) {
      SkipBlanks();
      if (m_at >= m_text.size() || (m_text[m_at] != '*' && m_text[m_at] != '/')) {
        break;
      }
      const char op = m_text[m_at++];
      std::optional<Rational> right = Power();
      if (!right) {
        return std::nullopt;
      }
      if (op == '/' && right->IsZero()) {
        return Fail("division by zero");
      }
      value = WithinLimit(op == '*' ? *value * *right : *value / *right);
    }
    return value;
  }

  std::optional<Rational> Power() {
    std::optional<Rational> value = Atom();
    SkipBlanks();
    if (!value || m_at >= m_text.size() || m_text[m_at] != '^') {
      return value;
    }
    ++m_at;
    SkipBlanks();
    const std::size_t start = m_at;
    if (m_at < m_text.size() && m_text[m_at] == '-') {
      ++m_at;
    }
    while (m_at < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_at]))) {
      ++m_at;
    }
    const std::string exponentText(m_text.substr(start, m_at - start));
    if (exponentText.empty() || exponentText == "-" || exponentText.size() > 3) {
      return Fail("a power needs a whole exponent of at most two digits");
    }
    const int exponent = std::stoi(exponentText);
    if (exponent < 0 && value->IsZero()) {
      return Fail("division by zero");
    }
    std::optional<Rational> power = value->Power(exponent);
    if (!power) {
      return Fail(kTooLong);
    }
    return power;
  }

  std::optional<Rational> Atom() {
    SkipBlanks();
    if (m_at >= m_text.size()) {
      return Fail("expression ends too early");
    }
    if (m_text[m_at] == '(') {
      if (++m_depth > kMaxDepth) {
        return Fail("brackets nested more than " + std::to_string(kMaxDepth) + " deep");
      }
      ++m_at;
      std::optional<Rational> inner = Expression();
      --m_depth;
      SkipBlanks();
      if (inner && (m_at >= m_text.size() || m_text[m_at] != ')')) {
        return Fail("missing ')'");
      }
      ++m_at;
      return inner;
    }
    if (m_text.substr(m_at, 2) == "pi") {
      m_at += 2;
      return Rational::FromDecimal(kPi);
    }
    const std::size_t start = m_at;
    while (m_at < m_text.size() && (std::isdigit(static_cast<unsigned char>(m_text[m_at])) ||
                                    m_text[m_at] == '.' || m_text[m_at] == 'E' || m_text[m_at] == 'e' ||
                                    ((m_text[m_at] == '-' || m_text[m_at] == '+') && m_at > start &&
                                     (m_text[m_at - 1] == 'E' || m_text[m_at - 1] == 'e')))) {
      ++m_at;
    }
    std::optional<Rational> number = Rational::FromDecimal(m_text.substr(start, m_at - start));
    if (!number) {
      return Fail("'" + std::string(m_text.substr(start, std::max<std::size_t>(m_at - start, 1))) +
                  "' is not a decimal number");
    }
    return WithinLimit(*number);
  }

  std::optional<Rational> WithinLimit(Rational value) {
    if (value.Digits() > kMaxExactDigits) {
      return Fail(kTooLong);
    }
    return value;
  }

  void SkipBlanks() {
    while (m_at < m_text.size() && m_text[m_at] == ' ') {
      ++m_at;
    }
  }

  std::nullopt_t Fail(std::string why) {
    if (m_error.empty()) {
      m_error = std::move(why);
    }
    return std::nullopt;
  }

  static constexpr const char* kTooLong = "the exact value needs more than 10,000 digits";
  // Each bracket is a level of recursion: a deep enough nest would overflow the stack.
  static constexpr int kMaxDepth = 100;

  std::string_view m_text;
  std::size_t m_at = 0;
  int m_depth = 0;
  std::string m_error;
};

}  // namespace

ExpressionResult EvaluateExpression(std::string_view text) { return ExpressionParser(text).Parse(); }

}  // namespace catalogue
