// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/recipe_clipboard.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "store/records.h"

namespace tools {
namespace {

TEST(RecipeClipboard, TitleComponentsThenTotal) {
  std::array<std::string, store::kComponentCount> names, weights, percentages;
  names[0] = "Bread flour", weights[0] = "1000", percentages[0] = "59.52%";
  names[1] = "Water", weights[1] = "650", percentages[1] = "38.69%";
  names[2] = "Note", weights[2] = "", percentages[2] = "";  // a name alone stays
  names[3] = " ", weights[3] = "", percentages[3] = "";     // a blank row goes
  names[5] = "Salt", weights[5] = "20", percentages[5] = "1.19%";
  weights[7] = "a little", percentages[7] = "";
  names[23] = "Dry yeast", weights[23] = "10", percentages[23] = "0.60%";
  EXPECT_EQ(RecipeClipboardText("Plain Bread\r\nDough", names, weights, percentages, "1680"),
            "Plain Bread Dough\n"
            "Bread flour\t1000\t59.52%\n"
            "Water\t650\t38.69%\n"
            "Note\t\t\n"
            "Salt\t20\t1.19%\n"
            "\ta little\t\n"
            "Dry yeast\t10\t0.60%\n"
            "Total Weight\t1680\n");
}

TEST(RecipeClipboard, AnEmptySheetGivesItsTitleAndTotal) {
  const std::array<std::string, store::kComponentCount> empty;
  EXPECT_EQ(RecipeClipboardText("Percentage\r\n", empty, empty, empty, ""), "Percentage\nTotal Weight\t\n");
}

}  // namespace
}  // namespace tools
