// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "format/format.h"

namespace tools {

// The four boxes of the loan window: amount of the loan, yearly interest rate in
// percent, the term (or the computed term, two lines), and the monthly payment.
struct LoanBoxes {
  std::string P, R, Y, M;
};

// The unit in which Y gives the term; None after a term calculation, when Y is read
// as months.
enum class TermUnit { Years, Months, None };

enum class LoanOutcome { NothingComputed, Payment, Amount, Term, Unpayable };

// Computes the first of M, P and Y whose text is exactly empty, from the others. Any
// failure (a text that is no number, division by zero, overflow, the logarithm of a
// number that is not positive) leaves every box as it was: NothingComputed. After
// Term and Unpayable the window shows no unit as chosen.
// P "100000", R "7.5", Y "30" in years, M "" -> M "699.21".
LoanOutcome CalculateLoan(LoanBoxes& boxes, TermUnit unit, const format::Regional& regional);

// The amount in the region's currency form without its currency symbol. Where the
// symbol comes first, the first character goes ("$699.21" -> "699.21", "($5.00)" ->
// "$5.00)"); elsewhere the symbol goes with a space beside it ("1.234,50 €" ->
// "1.234,50", "-$5.00" -> "-5.00"), so no digit or minus sign is lost.
std::string CurrencyWithoutSymbol(double amount, const format::Regional& regional);

}  // namespace tools
