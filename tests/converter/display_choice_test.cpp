// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/display_choice.h"

#include <gtest/gtest.h>

namespace {

TEST(PatternForDisplayChoice, DecimalsAndScientificChoicesAreReadWholeAndExactly) {
  const std::pair<const char*, const char*> cases[] = {
      {"0", "##,##0"},
      {"4", "##,##0.0000"},
      {"14", "##,##0.00000000000000"},
      {"Sci 1", "0.0 E-00"},
      {"Sci 10", "0.0000000000 E-00"},
      // Everything else is the general form.
      {"Default", ""},
      {"", ""},
      {"15", ""},
      {"04", ""},
      {" 4", ""},
      {"4 ", ""},
      {"Sci 0", ""},
      {"Sci 11", ""},
      {"Sci 01", ""},
      {"sci 2", ""},
      {"Sci", ""},
      {"Sci  2", ""},
  };
  for (const auto& [choice, pattern] : cases) {
    SCOPED_TRACE(choice);
    EXPECT_EQ(converter::PatternForDisplayChoice(choice), pattern);
  }
}

TEST(PatternForDisplayChoice, EveryListedChoiceButDefaultHasAPattern) {
  ASSERT_EQ(std::size(converter::kDisplayChoices), 26u);
  EXPECT_EQ(converter::kDisplayChoices[0], "Default");
  for (const std::string_view choice : converter::kDisplayChoices) {
    SCOPED_TRACE(choice);
    EXPECT_EQ(converter::PatternForDisplayChoice(choice).empty(), choice == "Default");
  }
}

}  // namespace
