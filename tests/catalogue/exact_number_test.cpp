// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact_number.h"

#include <gtest/gtest.h>

namespace catalogue {
namespace {

// Checks exact fractions and the size expressions that make them. Factor evaluates a size, divides
// one by it and prints the result in the general form, so a case passes through parsing, exact
// arithmetic and rounding together. A size that gives no value is recorded as a failure with its
// error and yields an empty text, so the remaining cases still run. Other tests read decimals
// directly or compare error texts.
std::string Factor(const char* size) {
  const ExpressionResult result = EvaluateExpression(size);
  EXPECT_TRUE(result.value.has_value()) << result.error;
  return result.value ? (Rational(1) / *result.value).ToGeneralText() : "";
}

TEST(ExactNumber, FactorsInTheGeneralFormTo15Digits) {
  // The general form keeps at most 15 significant digits and drops trailing zeros. It is plain
  // from 0.0001 up to below 1E+15 and outside that has an exponent of at least two digits:
  // 1/100000 is 1E-05, while 1/10000 is 0.0001.
  const struct {
    const char* size;
    const char* factor;
  } cases[] = {
      {"1", "1"},
      {"0.3048", "3.28083989501312"},
      {"3", "0.333333333333333"},
      {"1.5", "0.666666666666667"},  // half of the 16th digit rounds up
      {"100000", "1E-05"},
      {"10000", "0.0001"},
      {"1E-15", "1E+15"},
      {"1E-14", "100000000000000"},
      {"0.0002365882365", "4226.75283773037"},
      {"0.45359237*9.80665", "0.22480894309971"},
      {"0.3048^3", "35.3146667214886"},
      {"1609.344/3600", "2.2369362920544"},
      {"pi/180", "57.2957795130823"},
      {"(1/2)^-60", "8.67361737988404E-19"},
      {"2^-60", "1.15292150460685E+18"},
      {"1/8", "8"},
      {"6.02214076E23", "1.66053906717385E-24"},
      {"1/1.00000000000000049", "1"},    // rounds to 1 exactly
      {"1/999999999999999.5", "1E+15"},  // carries into a new digit
      {"1/0.0001234567890123455", "0.000123456789012346"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    EXPECT_EQ(Factor(c.size), c.factor);
  }
}

// Up to 10,000 digits in the numerator and in the denominator, however the text spells
// them: a long exponent, a long run of zeros, a power, brackets.
TEST(ExactNumber, ValuesUpToTheDigitLimitAreExact) {
  const std::string zeros(20000, '0');
  // The limit applies to the value and not to its spelling: the third text has over 20,000
  // characters yet is just 4. 1E9999 is the largest power of ten within the limit, a one and 9,999
  // zeros making 10,000 digits.
  const struct {
    std::string size;
    const char* factor;
  } cases[] = {
      {"1E9999", "1E-9999"},
      {"1E-9999", "1E+9999"},
      {"0." + zeros + "4E20001", "0.25"},
      {zeros + "4", "0.25"},
      {"4E000000000000000000000000000000", "0.25"},
      {"(10^99)^99", "1E-9801"},
      {"2^-99", "6.33825300114115E+29"},
      {std::string(100, '(') + "8" + std::string(100, ')'), "0.125"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size.substr(0, 40));
    EXPECT_EQ(Factor(c.size.c_str()), c.factor);
  }
  EXPECT_TRUE(Rational::FromDecimal("0E99999999999999999999")->IsZero());
}

TEST(ExactNumber, DecimalTextsReadExactly) {
  EXPECT_TRUE(Rational::FromDecimal("1.0")->IsOne());
  EXPECT_TRUE(Rational::FromDecimal("1E0")->IsOne());
  // As a double this text would round to 1, so IsOne has to compare the exact value.
  EXPECT_FALSE(Rational::FromDecimal("1.00000000000000000001")->IsOne());
  EXPECT_TRUE(Rational::FromDecimal("-2.5")->IsNegative());
  EXPECT_EQ(Rational::FromDecimal(".5")->ToGeneralText(), "0.5");
  for (const char* bad : {"", "-", ".", "1.2.3", "1E", "1,000", " 1", "1 ", "abc", "1E+-3"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(Rational::FromDecimal(bad).has_value());
  }
}

TEST(ExactNumber, BadExpressionsSayWhy) {
  // 1E10000 is one digit past the limit, as 1E9999 still passes. The 9,000 and 2,000 sevens are
  // two numbers within it whose product has about 11,000 digits. 101 brackets are one more than
  // the 100 accepted earlier.
  const struct {
    std::string text;
    const char* error;
  } cases[] = {
      {"1/0", "division by zero"},
      {"0^-1", "division by zero"},
      {"(1/2", "missing ')'"},
      {"0.3048 m", "unexpected 'm'"},
      {"2^x", "a power needs a whole exponent of at most two digits"},
      {"", "expression ends too early"},
      {"1//2", "'/' is not a decimal number"},
      {"1E+6108^50", "the exact value needs more than 10,000 digits"},
      {"1E10000", "the exact value needs more than 10,000 digits"},
      {"1E-10000", "the exact value needs more than 10,000 digits"},
      {"1E99999999999999999999999999", "the exact value needs more than 10,000 digits"},
      {"(10^99)^99*10^199", "the exact value needs more than 10,000 digits"},
      {std::string(9000, '7') + "*" + std::string(2000, '7'),
       "the exact value needs more than 10,000 digits"},
      {std::string(101, '(') + "1" + std::string(101, ')'), "brackets nested more than 100 deep"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    const ExpressionResult result = EvaluateExpression(c.text);
    EXPECT_FALSE(result.value.has_value());
    EXPECT_EQ(result.error, c.error);
  }
}

}  // namespace
}  // namespace catalogue
