// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/loan.h"

#include <gtest/gtest.h>

#include "format/regionals.h"

namespace {

using tools::LoanBoxes;
using tools::LoanOutcome;
using tools::TermUnit;

// Checks the loan calculation as a plain function on four text boxes, without any window.
// CalculateLoan looks for an empty box, computes it from the other three, writes the result into
// it as text and returns which one it was. Each table row therefore pairs the boxes before the
// call with the outcome and the boxes after it. On failure the boxes must come back exactly as
// they went in. The remaining tests cover the currency text, whose symbol is removed according to
// the regional format before it goes into a box.
struct Calculation {
  const char* name;
  LoanBoxes before;  // P, R, Y, M
  TermUnit unit;
  LoanOutcome outcome;
  LoanBoxes after;
};

TEST(CalculateLoan, ComputesTheFirstEmptyOfPaymentAmountAndTerm) {
  // R is a yearly percentage, so the monthly rate is R / 1200. For the term row that is 0.00625;
  // the first month's interest is 625 of the 1000 paid, and -ln(1 - 0.625) / ln(1.00625) gives
  // 157.42 months, or 13.12 years. In the unpayable row the interest is 1% of 100000, exactly the
  // payment of 1000, so the debt would never shrink.
  const Calculation cases[] = {
      {"payment, years",
       {"100000", "7.5", "30", ""},
       TermUnit::Years,
       LoanOutcome::Payment,
       {"100000", "7.5", "30", "699.21"}},
      {"payment, months",
       {"10000", "6", "24", ""},
       TermUnit::Months,
       LoanOutcome::Payment,
       {"10000", "6", "24", "443.21"}},
      {"no unit counts months",
       {"10000", "6", "24", ""},
       TermUnit::None,
       LoanOutcome::Payment,
       {"10000", "6", "24", "443.21"}},
      {"2.5 years are 30 months",
       {"10000", "6", "2.5", ""},
       TermUnit::Years,
       LoanOutcome::Payment,
       {"10000", "6", "2.5", "359.79"}},
      {"amount from a grouped payment",
       {"", "7.5", "30", "699.21"},
       TermUnit::Years,
       LoanOutcome::Amount,
       {"99,999.36", "7.5", "30", "699.21"}},
      {"amount reads 1,234.56 as a number",
       {"", "6", "24", "1,234.56"},
       TermUnit::Months,
       LoanOutcome::Amount,
       {"27,855.21", "6", "24", "1,234.56"}},
      {"term",
       {"100000", "7.5", "", "1000"},
       TermUnit::Years,
       LoanOutcome::Term,
       {"100000", "7.5", "13.12 Years or\r\n157.42 Months", "1000"}},
      {"unpayable keeps the sign",
       {"100000", "12", "", "1000"},
       TermUnit::Months,
       LoanOutcome::Unpayable,
       {"100000", "12", "Your Minimum Monthly Payment Is $1,000.00", "1000"}},
      // The negative form is "($699.21)": the first character goes, the closing one stays.
      {"negative payment",
       {"-100000", "7.5", "30", ""},
       TermUnit::Years,
       LoanOutcome::Payment,
       {"-100000", "7.5", "30", "$699.21)"}},
  };
  for (const Calculation& c : cases) {
    SCOPED_TRACE(c.name);
    // The function changes its argument, so it works on a copy and the table row stays intact.
    LoanBoxes boxes = c.before;
    EXPECT_EQ(tools::CalculateLoan(boxes, c.unit, format::Regional::usEnglish()), c.outcome);
    // All four boxes are compared, which also proves that the three inputs were not reformatted.
    EXPECT_EQ(boxes.P, c.after.P);
    EXPECT_EQ(boxes.R, c.after.R);
    EXPECT_EQ(boxes.Y, c.after.Y);
    EXPECT_EQ(boxes.M, c.after.M);
  }
}

TEST(CalculateLoan, AFailureComputesNothingAndLeavesEveryBox) {
  // When both M and P are empty, M is the one chosen, and the empty P then fails as input. In the
  // row with rate -1300 the base is 1 - 1300 / 1200, about -0.083, and the term is fractional in
  // either unit: 12.12 months or 1.01. The last row feeds back the text that a computed term
  // leaves in its box, which does not read as a number.
  const LoanBoxes failing[] = {
      {"100000", "7.5", "30", "699.21"},  // nothing empty
      {"", "7.5", "30", ""},              // M chosen, P unreadable
      {"100000", "0", "30", ""},          // rate 0: 0 / 0
      {"", "0", "30", "699.21"},          // rate 0 for the amount
      {"100000", "0", "", "1000"},        // rate 0 for the term: ln(1) divides
      {"100000", "", "30", ""},           // empty rate
      {"100000", "7.5", "30 years", ""},  // term that is no number
      {"100000", "7.5", "0", ""},         // no months: x / 0
      {"100000", "7.5", "", "0"},         // no payment: division by zero, not unpayable
      {"100000", "-1300", "1.01", ""},    // negative base to a fractional power
      {"100000", "7.5", "1E+300", ""},    // the power overflows
      {"1E+308", "7.5", "30", ""},        // p x r overflows before the division by 1200
      {"100000", "7.5", "13.12 Years or\r\n157.42 Months", ""},
  };
  for (const LoanBoxes& before : failing) {
    SCOPED_TRACE(before.P + "|" + before.R + "|" + before.Y + "|" + before.M);
    // Each row has to fail whether the term is multiplied by 12 or taken as months.
    for (TermUnit unit : {TermUnit::Years, TermUnit::None}) {
      LoanBoxes boxes = before;
      EXPECT_EQ(tools::CalculateLoan(boxes, unit, format::Regional::usEnglish()),
                LoanOutcome::NothingComputed);
      EXPECT_EQ(boxes.P, before.P);
      EXPECT_EQ(boxes.R, before.R);
      EXPECT_EQ(boxes.Y, before.Y);
      EXPECT_EQ(boxes.M, before.M);
    }
  }
}

TEST(CurrencyWithoutSymbol, RemovesTheSymbolWhereverTheRegionPutsIt) {
  format::Regional minusFirst = format::Regional::usEnglish();
  // In these patterns %s stands for the symbol and %n for the number, so this one yields -$5.00
  // and the symbol is the second character.
  minusFirst.currencyNegative = "-%s%n";
  format::Regional irish = format::Regional::usEnglish();
  // The euro sign takes three bytes in UTF-8, so removing a single byte would leave a broken
  // character.
  irish.currencySymbol = "€";
  format::Regional french = German();
  french.thousandsSeparator = "\u202F";
  // The no-break space before the symbol has to go with it; the narrow one between the thousands
  // belongs to the number and stays.
  french.currencyPositive = "%n\u00A0%s";
  struct Case {
    const char* name;
    double amount;
    format::Regional regional;
    const char* text;
  } cases[] = {
      {"symbol first", 1234.5, format::Regional::usEnglish(), "1,234.50"},
      {"parenthesis first", -1234.5, format::Regional::usEnglish(), "$1,234.50)"},
      {"symbol after", 1234.5, German(), "1.234,50"},
      {"symbol after a minus", -1234.5, German(), "-1.234,50"},
      {"minus before the symbol", -5, minusFirst, "-5.00"},
      {"a symbol of several bytes first", 1234.5, irish, "1,234.50"},
      {"no-break space before the symbol", 1234.5, french, "1\u202F234,50"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(tools::CurrencyWithoutSymbol(c.amount, c.regional), c.text);
  }
}

// The same loan as the first row of the main table, with a decimal comma in both input and result.
// The symbol follows the number here, so cutting off the first character would lose the 6.
TEST(CalculateLoan, GermanPaymentKeepsAllItsDigits) {
  LoanBoxes boxes{"100000", "7,5", "30", ""};
  EXPECT_EQ(tools::CalculateLoan(boxes, TermUnit::Years, German()), LoanOutcome::Payment);
  EXPECT_EQ(boxes.M, "699,21");
}

}  // namespace
