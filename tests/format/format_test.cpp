// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "format/format.h"
#include "regionals.h"

namespace {

using format::ConvertToInteger;
using format::ConvertToNumber;
using format::FormatValue;
using format::NumberToText;
using format::ParseLeadingNumber;
using format::Regional;

const Regional kUs = Regional::usEnglish();
// Swaps the roles of point and comma and puts the currency sign behind the number, so text that is
// valid in one region is often refused in the other.
const Regional kDe = German();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The lenient reader takes the longest number at the start, ignores what follows and gives 0 when
// there is none. Blanks, tabs and line breaks are skipped even between digits, so "1 000" is 1000,
// but a comma ends the number and "1,000" is 1. An exponent without digits is dropped, as in "1e".
// The prefixes &H and &O read hexadecimal and octal, and &HFFFF is 65535, not a negative number.
TEST(ParseLeadingNumber, ReadsTheNumberAtTheStartWithAPoint) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"  12.5kg", 12.5},
      {"", 0},
      {"1,000", 1},
      {"1E3", 1000},
      {"&H10", 16},
      {"&h1f", 31},
      {"&O17", 15},
      {"&HFFFF", 65535},
      {"&Hxyz", 0},
      {"&", 0},
      {"1 000", 1000},
      {"1\t0\n0", 100},
      {"12,5", 12},
      {"-.5", -0.5},
      {"+7", 7},
      {"5.", 5},
      {"1e", 1},
      {"1E+", 1},
      {"2e-3x", 0.002},
      {"abc", 0},
      {"-", 0},
      {"$3", 0},
      {"1e999", kInfinity},
      {"-1e999", -kInfinity},
      {"1e-999", 0},
      {"0.001e-330", 0},
      {"1e99999999999999999999", kInfinity},
      {"1e-99999999999999999999", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseLeadingNumber(c.text), c.value);
  }
  EXPECT_EQ(ParseLeadingNumber("12,5"), 12) << "the point whatever the setting";
}

// The strict reader must use up the whole text, apart from blanks around it. Group separators may
// stand between any digits of the whole part, not only every three, so "1,2,3" is 123. They may
// not begin or end the number, which is why ".5" and "5." fail in German, where the point is the
// separator. A minus may stand behind the number, and brackets make it negative too.
TEST(ConvertToNumber, AcceptsOneWholeNumberInTheRegionalForm) {
  // An empty optional means the text is refused; zero would not do, as it is a valid result.
  constexpr std::optional<double> kFails;
  const struct {
    const char* text;
    std::optional<double> us;
    std::optional<double> de;
  } cases[] = {
      {"1,234.568", 1234.568, kFails},
      {"1.234,568", kFails, 1234.568},
      {" 5 ", 5, 5},
      {"1E-05", 0.00001, 0.00001},
      {"2e+3", 2000, 2000},
      {"-3", -3, -3},
      {"+3", 3, 3},
      {"3-", -3, -3},
      {"(5)", -5, -5},
      {".5", 0.5, kFails},
      {",5", kFails, 0.5},
      {"5.", 5, kFails},
      {"1,2,3", 123, kFails},
      {"&H10", 16, 16},
      {"1e308", 1e308, 1e308},
      {"1e-400", 0, 0},
      {"007", 7, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ConvertToNumber(c.text, kUs), c.us);
    EXPECT_EQ(ConvertToNumber(c.text, kDe), c.de);
  }
}

// The symbol is accepted once and only in the region's own form. The sign may stand on either side
// of a leading symbol, and the blank before the euro sign may be left out.
TEST(ConvertToNumber, ReadsTheCurrencyForms) {
  EXPECT_EQ(ConvertToNumber("$1,234.50", kUs), 1234.5);
  EXPECT_EQ(ConvertToNumber("($1,234.50)", kUs), -1234.5);
  EXPECT_EQ(ConvertToNumber("-$3", kUs), -3);
  EXPECT_EQ(ConvertToNumber("$-3", kUs), -3);
  EXPECT_EQ(ConvertToNumber("1.234,50 €", kDe), 1234.5);
  EXPECT_EQ(ConvertToNumber("-1.234,50 €", kDe), -1234.5);
  EXPECT_EQ(ConvertToNumber("3€", kDe), 3);
  EXPECT_FALSE(ConvertToNumber("3 $", kDe));
  EXPECT_FALSE(ConvertToNumber("$$3", kUs));
}

TEST(ConvertToNumber, RejectsAnythingElse) {
  // Some of these are read by ParseLeadingNumber, such as "12abc" and "1 000", so the two
  // functions cannot stand in for each other. Two signs at once fail, as in "(-5)". "Infinity" and
  // "NaN" fail although NumberToText writes them, so those values do not survive a round trip.
  for (const char* text :
       {"",      "   ",    "-",        "+",     ".",    ",",     "$",        "()",  "12abc",
        "5kg",   "abc5",   "1.23 E04", "1 000", "1..2", "1.2.3", "1,",       ",1",  "1,,2",
        "1,.5",  "1e",     "1e+",      "E5",    "--5",  "-5-",   "(-5)",     "(5",  "- 5",
        "1e309", "-1e309", "&H",       "&H1G",  "&O8",  "0x10",  "Infinity", "NaN", "1,5.0e3,"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ConvertToNumber(text, kUs));
    // The check and the conversion must agree on every refused text.
    EXPECT_FALSE(format::IsNumberText(text, kUs));
  }
  EXPECT_TRUE(format::IsNumberText(" 5 ", kUs));
  EXPECT_FALSE(ConvertToNumber("1,5,", kDe));
  // The comma is the decimal sign here, so a second one cannot be taken as a group separator.
  EXPECT_FALSE(ConvertToNumber("1,5,2", kDe));
}

// Exponents and digit runs of any length: beyond the double range ConvertToNumber fails
// and ParseLeadingNumber gives an infinity of its sign; below it both round to the
// nearest double, zero or subnormal.
TEST(ConvertToNumber, ReadsTheEdgesOfTheDoubleRange) {
  constexpr std::optional<double> kFails;
  // Text a little above the largest double still rounds down to it: 1.7976931348623158e308 does,
  // while ...159e308 is past the halfway point and overflows.
  constexpr double kMax = std::numeric_limits<double>::max();
  // The smallest subnormal, far below min(), which is the smallest normal double. Text just over
  // half of it rounds up to it, and 2e-324 lies under half and becomes 0.
  constexpr double kTrueMin = std::numeric_limits<double>::denorm_min();
  const std::string zeros(400, '0');
  // Digits and exponent have to be combined before the range is judged: a 1 with 400 zeros is too
  // large alone, but with e-400 it is exactly 1. The exponent 9223372036854775807 is the largest
  // signed 64-bit value, so adding the digit positions of "1000" to it would overflow a plain sum.
  // Zero stays zero under any exponent.
  const struct {
    std::string text;
    std::optional<double> number;
    double leading;
  } cases[] = {
      {"1e9223372036854775807", kFails, kInfinity},
      {"-1e9223372036854775807", kFails, -kInfinity},
      {"1000e9223372036854775807", kFails, kInfinity},
      {"1e9223372036854775808", kFails, kInfinity},
      {"1e-9223372036854775808", 0, 0},
      {"0.001e-9223372036854775808", 0, 0},
      {"-1e-99999999999999999999999999", -0.0, -0.0},
      {"0e9223372036854775807", 0, 0},
      {"0.000e99999999999999999999999999", 0, 0},
      {"1e000000000000000000000000000005", 1e5, 1e5},
      {"1.7976931348623157e308", kMax, kMax},
      {"1.7976931348623158e308", kMax, kMax},
      {"1.7976931348623159e308", kFails, kInfinity},
      {"0.17976931348623157e309", kMax, kMax},
      {"1" + zeros, kFails, kInfinity},
      {"1" + zeros + "e-400", 1, 1},
      {"0." + zeros + "1e401", 1, 1},
      {"0." + zeros + "1", 0, 0},
      {"2.2250738585072014e-308", std::numeric_limits<double>::min(), std::numeric_limits<double>::min()},
      {"1e-310", 1e-310, 1e-310},
      {"4.9406564584124654e-324", kTrueMin, kTrueMin},
      {"2.4703282292062328e-324", kTrueMin, kTrueMin},
      {"2e-324", 0, 0},
      {"9.9e-325", 0, 0},
      {"1." + std::string(100000, '0') + "1", 1, 1},
      {"0." + std::string(100000, '3'), 1.0 / 3, 1.0 / 3},
  };
  for (const auto& c : cases) {
    // Shortened because some of the texts have more than 100,000 characters.
    SCOPED_TRACE(c.text.substr(0, 40));
    const std::optional<double> number = ConvertToNumber(c.text, kUs);
    EXPECT_EQ(number, c.number);
    // Equality treats -0.0 and 0.0 as the same, so the sign is compared separately. The guard
    // keeps empty optionals from being read.
    if (number && c.number) {
      EXPECT_EQ(std::signbit(*number), std::signbit(*c.number));
    }
    EXPECT_EQ(ParseLeadingNumber(c.text), c.leading);
    EXPECT_EQ(std::signbit(ParseLeadingNumber(c.text)), std::signbit(c.leading));
  }
}

// A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, unlike in FormatValue, which
// writes 2.5 as 3. The range is judged after rounding: 32767.5 becomes 32768 and fails, whereas
// -32768.5 becomes -32768 and just fits.
TEST(ConvertToInteger, RoundsHalfToEvenWithinSixteenBits) {
  const struct {
    const char* text;
    std::optional<std::int16_t> value;
  } cases[] = {
      {"1.5", 2},
      {"2.5", 2},
      {"3.5", 4},
      {"-2.5", -2},
      {"-3.5", -4},
      {"2.4999", 2},
      {"0", 0},
      {"32767", 32767},
      {"32767.4", 32767},
      {"32767.5", std::nullopt},
      {"-32768.5", -32768},
      {"-32769", std::nullopt},
      {"40000", std::nullopt},
      {"x", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ConvertToInteger(c.text, kUs), c.value);
  }
}

// At most 15 significant digits are written, without trailing zeros, which hides the binary error
// in 0.1 + 0.2. Values from 1E+15 up and below 0.0001 take the exponent form, with at least two
// exponent digits. The choice is made after rounding: 999999999999999.6 rounds to 1E+15, while
// 999999999999999.4 keeps its fifteen digits. A negative zero loses its sign.
TEST(NumberToText, WritesTheGeneralForm) {
  const struct {
    double value;
    const char* us;
    const char* de;
  } cases[] = {
      {1.0 / 3, "0.333333333333333", "0,333333333333333"},
      {2.50, "2.5", "2,5"},
      {0.0001, "0.0001", "0,0001"},
      {0.00001, "1E-05", "1E-05"},
      {0.000012345, "1.2345E-05", "1,2345E-05"},
      {1e15, "1E+15", "1E+15"},
      {123456789012345, "123456789012345", "123456789012345"},
      {999999999999999.4, "999999999999999", "999999999999999"},
      {999999999999999.6, "1E+15", "1E+15"},
      {-0.0, "0", "0"},
      {0, "0", "0"},
      {-1234.5, "-1234.5", "-1234,5"},
      {0.1 + 0.2, "0.3", "0,3"},
      {1e100, "1E+100", "1E+100"},
      {-2.5e-300, "-2.5E-300", "-2,5E-300"},
      {5e-324, "4.94065645841247E-324", "4,94065645841247E-324"},
      {kInfinity, "Infinity", "Infinity"},
      {-kInfinity, "-Infinity", "-Infinity"},
      {std::nan(""), "NaN", "NaN"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.us);
    EXPECT_EQ(NumberToText(c.value, kUs), c.us);
    EXPECT_EQ(NumberToText(c.value, kDe), c.de);
    EXPECT_EQ(FormatValue(c.value, "", kUs), c.us);
  }
}

// Every text the general form writes reads back as the value at 15 digits.
TEST(NumberToText, ReadsBackAsTheValueAtFifteenDigits) {
  // A fixed seed makes a failure come back on the next run.
  std::mt19937_64 random(1998);
  std::uniform_int_distribution<std::uint64_t> bits;
  for (int i = 0; i < 20000; ++i) {
    // Random bits, not random values, spread the numbers over the whole range of exponents, down
    // to very small ones.
    const std::uint64_t pattern = bits(random);
    double value;
    // Copying the bytes is the well-defined way to take an integer's bits as a double.
    std::memcpy(&value, &pattern, sizeof value);
    // About the texts for infinities and NaN there is nothing to test, as ConvertToNumber refuses
    // them.
    if (!std::isfinite(value)) {
      continue;
    }
    // The longest text is 22 characters: sign, digit, point, 14 digits, e, exponent sign and three
    // exponent digits. It fits, so the error code need not be looked at.
    char buffer[32];
    // Fourteen decimals after the first digit make 15 significant digits, the same precision as
    // the general form. Reading this text back gives the expected value without using the code
    // under test.
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14).ptr;
    double expected = 0;
    std::from_chars(buffer, end, expected);
    for (const Regional* regional : {&kUs, &kDe}) {
      const std::string text = NumberToText(value, *regional);
      SCOPED_TRACE(text);
      // Ends the test at the first mismatch, which avoids thousands of repeated failures.
      ASSERT_EQ(ConvertToNumber(text, *regional), expected == 0 ? 0.0 : expected);
    }
  }
}

// A half is rounded away from zero, on the decimal digits and not on the binary value: 1.005 is
// stored slightly lower but gives 1.01. Digits past the fifteenth become zeros, as in
// 123,456,789,012,346,000. A result that rounds to zero has no minus sign. Rounding can carry into
// the exponent, so 9.99 with one decimal is 1.0 E01. "E-00" shows only a negative exponent sign
// and "E+00" shows both. "00.0 E-00" gives the same text as the general form.
TEST(FormatValue, WritesEveryPattern) {
  const struct {
    double value;
    const char* pattern;
    const char* us;
    const char* de;
  } cases[] = {
      {1234.5678, "##,##0.000", "1,234.568", "1.234,568"},
      {0.5, "##,##0", "1", "1"},
      {2.5, "##,##0", "3", "3"},
      {2.5, "##,##0.00", "2.50", "2,50"},
      {-1234.5, "##,##0", "-1,235", "-1.235"},
      {0.125, "##,##0.00", "0.13", "0,13"},
      {1.005, "##,##0.00", "1.01", "1,01"},
      {-1.005, "##,##0.00", "-1.01", "-1,01"},
      {999.995, "##,##0.00", "1,000.00", "1.000,00"},
      {1.0 / 3, "##,##0.00000000000000", "0.33333333333333", "0,33333333333333"},
      {2.0 / 3, "##,##0.00000000000000", "0.66666666666667", "0,66666666666667"},
      {0.1, "##,##0.00000000000000", "0.10000000000000", "0,10000000000000"},
      {123456789012345678.0, "##,##0", "123,456,789,012,346,000", "123.456.789.012.346.000"},
      {1234567.891, "##,##0.0", "1,234,567.9", "1.234.567,9"},
      {-0.001, "##,##0.00", "0.00", "0,00"},
      {0, "##,##0", "0", "0"},
      {0.123456, "##,##0.00%", "12.35%", "12,35%"},
      {0.5, "##,##0%", "50%", "50%"},
      {12.345, "##,##0%", "1,235%", "1.235%"},
      {0.00125, "##,##0.0%", "0.1%", "0,1%"},
      {12345, "0.00 E-00", "1.23 E04", "1,23 E04"},
      {0.00012345, "0.00 E-00", "1.23 E-04", "1,23 E-04"},
      {-5, "0.00 E-00", "-5.00 E00", "-5,00 E00"},
      {0, "0.00 E-00", "0.00 E00", "0,00 E00"},
      {1e100, "0.00 E-00", "1.00 E100", "1,00 E100"},
      {9.99, "0.0 E-00", "1.0 E01", "1,0 E01"},
      {1.25, "0.0 E-00", "1.3 E00", "1,3 E00"},
      {-0.000000123456789, "0.0000000000 E-00", "-1.2345678900 E-07", "-1,2345678900 E-07"},
      {5e-324, "0.0 E-00", "4.9 E-324", "4,9 E-324"},
      {0.5, "Percent", "50.00%", "50,00%"},
      {12.3456, "Percent", "1234.56%", "1234,56%"},
      {-0.000049, "percent", "0.00%", "0,00%"},
      {1234.5, "currency", "$1,234.50", "1.234,50 €"},
      {-1234.5, "Currency", "($1,234.50)", "-1.234,50 €"},
      {0.125, "CURRENCY", "$0.13", "0,13 €"},
      {-0.001, "currency", "$0.00", "0,00 €"},
      {1e6, "currency", "$1,000,000.00", "1.000.000,00 €"},
      {1234.5, "#,##0.0", "1,234.5", "1.234,5"},
      {1234.5, "0.00", "1234.50", "1234,50"},
      {1234.5, "0.0E+00", "1.2E+03", "1,2E+03"},
      {1234.5, "General Number", "1234.5", "1234,5"},
      {1234.5, "00.0 E-00", "1234.5", "1234,5"},
      {kInfinity, "##,##0", "Infinity", "Infinity"},
  };
  for (const auto& c : cases) {
    // Pattern and result together name the case, since many cases share a pattern.
    SCOPED_TRACE(std::string(c.pattern) + " " + c.us);
    EXPECT_EQ(FormatValue(c.value, c.pattern, kUs), c.us);
    EXPECT_EQ(FormatValue(c.value, c.pattern, kDe), c.de);
  }
}

// What one tool writes, the next reads: grouped results convert back, scientific ones
// with their blank do not.
TEST(FormatValue, GroupedResultsConvertBack) {
  for (const Regional* regional : {&kUs, &kDe}) {
    // The value that comes back is the rounded one, 1234.568 and not 1234.5678.
    EXPECT_EQ(ConvertToNumber(FormatValue(1234.5678, "##,##0.000", *regional), *regional), 1234.568);
    EXPECT_EQ(ConvertToNumber(FormatValue(-1234.5, "currency", *regional), *regional), -1234.5);
    // The text is "1.23 E04" in the US form, and the strict reader accepts no blank inside a
    // number.
    EXPECT_FALSE(ConvertToNumber(FormatValue(12345, "0.00 E-00", *regional), *regional));
  }
}

TEST(FormatValue, CurrencyFollowsTheRegion) {
  // Works on a copy, so the shared US setting stays as it is for the other tests.
  Regional yen = kUs;
  yen.currencySymbol = "¥";
  yen.currencyDecimals = 0;
  // Here %s is replaced by the symbol and %n by the number, so the minus comes first in place of
  // the US brackets.
  yen.currencyNegative = "-%s%n";
  EXPECT_EQ(FormatValue(-1234.5, "currency", yen), "-¥1,235");
  // With no currency decimals, 1234.5 was written as 1,235, so the half is lost and -1235 comes
  // back. The symbol is recognised from the changed setting.
  EXPECT_EQ(ConvertToNumber("-¥1,235", yen), -1235);
}

}  // namespace
