// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/recipe_clipboard.h"

#include <gtest/gtest.h>

#include <string>

namespace tools {
namespace {

// Pins the clipboard text of a recipe: a title line, a tab-separated line for each row that holds
// something, and a total line. The whole string is compared, so row order, tabs and line ends
// matter.
TEST(RecipeClipboard, TitleComponentsThenTotal) {
  Recipe recipe;
  PerComponent<std::string> percentages;
  // The break inside the title becomes one blank, or the title would take two lines.
  recipe.title = "Plain Bread\r\nDough";
  recipe.names[0] = "Bread flour", recipe.weights[0] = "1000", percentages[0] = "59.52%";
  recipe.names[1] = "Water", recipe.weights[1] = "650", percentages[1] = "38.69%";
  recipe.names[2] = "Note", recipe.weights[2] = "", percentages[2] = "";  // a name alone stays
  recipe.names[3] = " ", recipe.weights[3] = "", percentages[3] = "";     // a blank row goes
  recipe.names[5] = "Salt", recipe.weights[5] = "20", percentages[5] = "1.19%";
  // A weight without a name keeps its row, and the empty name still gets its tab.
  recipe.weights[7] = "a little", percentages[7] = "";
  recipe.names[23] = "Dry yeast", recipe.weights[23] = "10", percentages[23] = "0.60%";
  EXPECT_EQ(RecipeClipboardText(recipe, percentages, "1680"),
            "Plain Bread Dough\n"
            "Bread flour\t1000\t59.52%\n"
            "Water\t650\t38.69%\n"
            "Note\t\t\n"
            "Salt\t20\t1.19%\n"
            "\ta little\t\n"
            "Dry yeast\t10\t0.60%\n"
            "Total Weight\t1680\n");
}

// With no filled rows, the total line still appears, with nothing after its tab.
TEST(RecipeClipboard, AnEmptySheetGivesItsTitleAndTotal) {
  Recipe recipe;
  recipe.title = "Percentage\r\n";
  EXPECT_EQ(RecipeClipboardText(recipe, {}, ""), "Percentage\nTotal Weight\t\n");
}

}  // namespace
}  // namespace tools
