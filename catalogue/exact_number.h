// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Exact arithmetic for unit definitions: a double cannot hold 0.3048 or 1/3, and a
// factor computed through one can be off in the 15th digit, so definitions are kept as
// ratios of big integers and rounded once, at the end.
namespace catalogue {

// The most digits a numerator or denominator may have: far above any definition, and
// small enough that every step of an expression stays quick ("1E+6108^50" is refused).
constexpr int kMaxExactDigits = 10'000;

// A non-negative integer of any size, in base 10^9 limbs, least significant first.
class Natural {
 public:
  Natural() = default;
  explicit Natural(std::uint64_t value);
  static Natural PowerOfTen(int exponent);
  static Natural FromDigits(std::string_view digits);  // decimal digits only

  bool IsZero() const { return m_limbs.empty(); }
  int DecimalDigits() const;  // 0 for zero

  friend Natural operator+(const Natural& a, const Natural& b);
  friend Natural operator-(const Natural& a, const Natural& b);  // requires a >= b
  friend Natural operator*(const Natural& a, const Natural& b);
  friend std::strong_ordering operator<=>(const Natural& a, const Natural& b);
  friend bool operator==(const Natural& a, const Natural& b) = default;

  // floor(a / b) when it is below 2^62 (b > 0), with the remainder.
  static std::uint64_t DivideSmallQuotient(const Natural& a, const Natural& b, Natural& remainder);

 private:
  void Trim();
  std::vector<std::uint32_t> m_limbs;
};

class Rational {
 public:
  Rational() : m_denominator(1) {}
  explicit Rational(std::uint64_t whole) : m_numerator(whole), m_denominator(1) {}

  bool IsZero() const { return m_numerator.IsZero(); }
  bool IsNegative() const { return m_negative && !IsZero(); }
  bool IsOne() const { return !IsNegative() && m_numerator == m_denominator; }
  // The larger of the numerator's and the denominator's digit counts, as written (the
  // ratio is not reduced).
  int Digits() const;

  friend Rational operator*(const Rational& a, const Rational& b);
  // The caller checks that b is not zero.
  friend Rational operator/(const Rational& a, const Rational& b);
  // A negative exponent needs a non-zero value. nullopt when a step of the power would
  // have more than kMaxExactDigits digits.
  std::optional<Rational> Power(int exponent) const;

  // A plain decimal: optional sign, digits with an optional point, optional exponent:
  // "0.3048", "-2.5", ".5", "1E-05", "6.02214076e23". Nothing else, not even blanks.
  // Takes time in proportion to the text, whatever its exponent: an exponent so large
  // that the value would need more than kMaxExactDigits digits gives some such value.
  static std::optional<Rational> FromDecimal(std::string_view text);

  // The general number form to 15 significant digits, a half rounded away from zero:
  // plain from 1E-04 to below 1E+15, else with an exponent. 1/3 -> "0.333333333333333",
  // 1/100000 -> "1E-05", 2^60 -> "1.15292150460685E+18".
  std::string ToGeneralText() const;

 private:
  bool m_negative = false;
  Natural m_numerator;
  Natural m_denominator;
};

// The size of a unit as an exact expression of decimals: products, quotients,
// whole powers and brackets, plus `pi` (to 60 digits, the one value that is not a
// ratio of decimals). "0.45359237*9.80665", "0.3048^3", "1609.344/3600", "pi/180".
struct ExpressionResult {
  std::optional<Rational> value;
  std::string error;  // why not, when there is no value
};
ExpressionResult EvaluateExpression(std::string_view text);

}  // namespace catalogue
