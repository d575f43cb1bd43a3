// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/category_clipboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace converter {
namespace {

TEST(CategoryClipboard, TitleThenOneTabSeparatedLinePerShownUnit) {
  const std::vector<std::string> names = {"Metre (m)", "Mile (mi)", "Furlong"};
  const std::vector<std::string> values = {"1,609.3440", "1.0000", "8.0000"};
  EXPECT_EQ(CategoryClipboardText("Length", names, values),
            "Length\n"
            "Metre (m)\t1,609.3440\n"
            "Mile (mi)\t1.0000\n"
            "Furlong\t8.0000\n");
  // Stray tabs and line breaks in any box cannot shift a column or a row.
  EXPECT_EQ(
      CategoryClipboardText("Fuel\r\nconsumption", std::vector<std::string>{"Litres\tper 100 km", "mpg"},
                            std::vector<std::string>{"4.7\n"}),
      "Fuel consumption\n"
      "Litres per 100 km\t4.7\n"
      "mpg\t\n");
  EXPECT_EQ(CategoryClipboardText("Empty", {}, {}), "Empty\n");
}

}  // namespace
}  // namespace converter
