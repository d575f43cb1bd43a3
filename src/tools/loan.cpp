// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/loan.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "format/text_scan.h"
#include "tools/checked_division.h"

namespace tools {
namespace {

// Solves a level-payment loan for one empty box and writes the result back as text. The first
// empty box among M, P and Y picks the branch; the branch parses its inputs with the regional
// settings, computes, and assigns its box as the last step, so an early return leaves all four
// untouched. Finite turns infinity and NaN into an empty optional, which lets overflow and
// impossible arithmetic end the same way as text that is no number.
constexpr std::string_view kCurrency = "currency";

std::optional<double> Finite(double value) {
  if (std::isfinite(value)) {
    return value;
  }
  return std::nullopt;
}

// 1 - 1 / (1 + rate)^n, the divisor of the level-payment formula for n months at
// `rate` a month. 0 for a rate or a term of 0; NaN when the power overflows or has
// no real value.
double Annuity(double rate, double n) { return 1 - Divide(1, std::pow(1 + rate, n)); }

// Byte length of the first UTF-8 character, taken from its lead byte: "$" (0x24) gives 1, the euro
// sign (0xE2) gives 3. The text must not be empty, since front() is read; the min keeps a cut-off
// sequence within the text.
std::size_t CodePointLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return std::min(length, text.size());
}

std::optional<double> Periods(const LoanBoxes& boxes, TermUnit unit, const format::Regional& regional) {
  const std::optional<double> term = format::ConvertToNumber(boxes.Y, regional);
  if (!term) {
    return std::nullopt;
  }
  return unit == TermUnit::Years ? Finite(12 * *term) : term;
}

}  // namespace

std::string CurrencyWithoutSymbol(double amount, const format::Regional& regional) {
  std::string text = format::FormatValue(amount, kCurrency, regional);
  const std::string& symbol = regional.currencySymbol;
  const std::size_t at = symbol.empty() ? std::string::npos : text.find(symbol);
  if (at == std::string::npos || text.empty()) {
    return text;
  }
  const bool symbolFirst = at == 0 || (at == 1 && text.front() == '(');
  if (symbolFirst) {
    return text.erase(0, CodePointLength(text));
  }
  const std::size_t firstDigit = text.find_first_of("0123456789");
  const std::string_view view = text;
  if (at < firstDigit) {
    return text.erase(at, symbol.size() + format::LeadingBlank(view.substr(at + symbol.size())));
  }
  // In "1.234,50 €" the symbol is at byte 9 with one space before it, so the erase starts at 8 and
  // takes 3 + 1 bytes.
  const std::size_t space = format::TrailingBlank(view.substr(0, at));
  return text.erase(at - space, symbol.size() + space);
}

LoanOutcome CalculateLoan(LoanBoxes& boxes, TermUnit unit, const format::Regional& regional) {
  const auto number = [&](const std::string& text) { return format::ConvertToNumber(text, regional); };
  if (boxes.M.empty()) {
    const auto p = number(boxes.P);
    const auto r = number(boxes.R);
    const auto n = Periods(boxes, unit, regional);
    if (!p || !r || !n) {
      return LoanOutcome::NothingComputed;
    }
    // One month's interest first, so an amount whose interest overflows fails.
    const auto m = Finite(Divide(*p * *r / 1200, Annuity(*r / 1200, *n)));
    if (!m) {
      return LoanOutcome::NothingComputed;
    }
    boxes.M = CurrencyWithoutSymbol(*m, regional);
    return LoanOutcome::Payment;
  }
  if (boxes.P.empty()) {
    const auto m = number(boxes.M);
    const auto r = number(boxes.R);
    const auto n = Periods(boxes, unit, regional);
    if (!m || !r || !n) {
      return LoanOutcome::NothingComputed;
    }
    const auto p = Finite(Divide(*m, Divide(*r / 1200, Annuity(*r / 1200, *n))));
    if (!p) {
      return LoanOutcome::NothingComputed;
    }
    boxes.P = CurrencyWithoutSymbol(*p, regional);
    return LoanOutcome::Amount;
  }
  if (boxes.Y.empty()) {
    const auto p = number(boxes.P);
    const auto r = number(boxes.R);
    const auto m = number(boxes.M);
    if (!p || !r || !m) {
      return LoanOutcome::NothingComputed;
    }
    // P 100000, R 7.5 and M 699.21 give a q of about 0.106 and a term of about 360 months. Finite
    // must come first: a NaN would fail the test for q <= 0 and go on to the logarithm.
    const auto q = Finite(1 - Divide(*p * *r, 1200 * *m));
    if (!q) {
      return LoanOutcome::NothingComputed;
    }
    // For positive figures, the payment does not exceed one month's interest, so the debt never
    // shrinks: M 625 on that loan makes q 0.
    if (*q <= 0) {
      const auto interest = Finite(*p * *r / 1200);
      if (!interest) {
        return LoanOutcome::NothingComputed;
      }
      boxes.Y = "Your Minimum Monthly Payment Is " + format::FormatValue(*interest, kCurrency, regional);
      return LoanOutcome::Unpayable;
    }
    const auto years = Finite(Divide(std::log(*q), std::log(Divide(1200, 1200 + *r))) / 12);
    if (!years) {
      return LoanOutcome::NothingComputed;
    }
    boxes.Y = CurrencyWithoutSymbol(*years, regional) + " Years or\r\n" +
              CurrencyWithoutSymbol(*years * 12, regional) + " Months";
    return LoanOutcome::Term;
  }
  // M, P and Y are all filled; an empty R selects no branch.
  return LoanOutcome::NothingComputed;
}

}  // namespace tools
