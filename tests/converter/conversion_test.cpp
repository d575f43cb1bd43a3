// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/conversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace converter {
namespace {

const format::Regional kUs = format::Regional::usEnglish();

// A row's factor box and value box.
struct RowTexts {
  std::string factor;
  std::string value;
};
using Rows = std::vector<RowTexts>;

// Converts from row `source` of a window whose first rows are as given and whose
// further rows hold no unit.
ConversionChanges Convert(const Rows& rows, int source, std::string_view pattern) {
  RowFactors factors;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    factors[r] = rows[r].factor;
  }
  return ConvertRows(factors, source, rows.at(static_cast<std::size_t>(source)).value, pattern, kUs);
}

struct ConversionCase {
  const char* what;
  Rows rows;
  int source;
  const char* pattern;
  int row;                              // the row looked at
  std::optional<std::string> expected;  // nothing: the row keeps its text
};

TEST(ConvertRows, ConvertsEveryRowOrKeepsItsText) {
  const ConversionCase cases[] = {
      {"base to centimetre", Rows({{"1", "2.5"}, {"100", ""}}), 0, "##,##0.00", 1, "250.00"},
      {"centimetre to base", Rows({{"1", ""}, {"100", "3"}}), 1, "##,##0.00", 0, "0.03"},
      {"general form, product first", Rows({{"1", ""}, {"3", "1"}}), 1, "", 0, "0.333333333333333"},
      {"scientific", Rows({{"1", "12345"}, {"10", ""}}), 0, "0.00 E-00", 1, "1.23 E05"},
      {"a grouped result converts back", Rows({{"1", "9"}, {"1000", "1,234.5"}}), 1, "", 0, "1.2345"},
      {"source not a number", Rows({{"1", "5a"}, {"100", "500"}}), 0, "", 1, std::nullopt},
      {"source empty", Rows({{"1", ""}, {"100", "500"}}), 0, "", 1, std::nullopt},
      {"source factor zero", Rows({{"0", "5"}, {"100", "500"}}), 0, "", 1, std::nullopt},
      {"source factor not a number", Rows({{"x", "5"}, {"100", "500"}}), 0, "", 1, std::nullopt},
      {"source factor empty: the typed text goes", Rows({{"", "5"}, {"100", "500"}}), 0, "", 0, ""},
      {"source factor empty: others keep", Rows({{"", "5"}, {"100", "500"}}), 0, "", 1, std::nullopt},
      {"the source is never rewritten", Rows({{"1", "2.50"}, {"100", ""}}), 0, "##,##0.00", 0, std::nullopt},
      {"row without factor is emptied", Rows({{"1", "2"}, {"", "old"}}), 0, "", 1, ""},
      {"row with a non-numeric factor keeps", Rows({{"1", "2"}, {"abc", "old"}}), 0, "", 1, std::nullopt},
      {"row of factor zero shows zero", Rows({{"1", "2"}, {"0", "old"}}), 0, "", 1, "0"},
      {"overflow of the product keeps", Rows({{"1", "1E300"}, {"1E300", "old"}}), 0, "", 1, std::nullopt},
      {"overflow of the quotient keeps", Rows({{"1E-300", "1E300"}, {"1E10", "old"}}), 0, "", 1,
       std::nullopt},
      {"empty rows far away are emptied", Rows({{"1", "2"}}), 0, "", 31, ""},
  };
  for (const ConversionCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ConversionChanges changes = Convert(c.rows, c.source, c.pattern);
    EXPECT_EQ(changes[static_cast<std::size_t>(c.row)].value, c.expected);
  }
}

TEST(ConvertRows, ColoursBaseRedOverSourceBlue) {
  // Row 0 is the base unit and the source, row 1 the source of the second call,
  // row 2 has no factor, row 3 a factor that is no number, row 4 a factor "1.0".
  const Rows rows{{"1", "2"}, {"100", "200"}, {"", ""}, {"abc", ""}, {"1.0", ""}};
  struct Expected {
    int source;
    int row;
    TextColour colour;
    bool factorRed;
  };
  const Expected cases[] = {
      {0, 0, TextColour::Red, true},    {0, 1, TextColour::Black, false},  {0, 2, TextColour::Black, false},
      {0, 3, TextColour::Black, false}, {0, 4, TextColour::Red, true},     {1, 0, TextColour::Red, true},
      {1, 1, TextColour::Blue, false},  {1, 31, TextColour::Black, false},
  };
  for (const Expected& e : cases) {
    SCOPED_TRACE(testing::Message() << "source " << e.source << ", row " << e.row);
    const RowChange change = Convert(rows, e.source, "")[static_cast<std::size_t>(e.row)];
    EXPECT_EQ(change.nameAndValue, e.colour);
    EXPECT_EQ(change.factorTurnsRed, e.factorRed);
  }
}

}  // namespace
}  // namespace converter
