// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/percentage.h"

#include <gtest/gtest.h>

#include "support/failing_reads.h"
#include "support/full_disk.h"
#include "support/temp_data_file.h"

namespace {

using tools::PercentageFigures;

// Pins the percentage arithmetic and the recipe storage, from typed texts to the texts shown and
// the records on disk. The choice of decimals first becomes a format pattern, which the recompute
// step applies to every numeric weight's share of the total. Rows are prefilled with a marker text
// so that a row left alone can be told from a row cleared. The storage tests share a fixture with
// an open temporary data file, save a recipe, and then load it back or compare the file's bytes.
TEST(DeterminDecimalPercent, OnlyTheExactChoicesZeroToFourteenSelectDecimals) {
  const std::pair<const char*, const char*> cases[] = {
      {"0", "##,##0%"},  {"1", "##,##0.0%"}, {"4", "##,##0.0000%"}, {"14", "##,##0.00000000000000%"},
      {"", "Percent"},   {"04", "Percent"},  {"15", "Percent"},     {" 4", "Percent"},
      {"-1", "Percent"}, {"abc", "Percent"},
  };
  // The match is on the exact text: "4" picks four decimals, while "04" and " 4" fall through to
  // the named format "Percent", so the choice must be trimmed before it gets here.
  for (const auto& [choice, pattern] : cases) {
    SCOPED_TRACE(choice);
    EXPECT_EQ(tools::DeterminDecimalPercent(choice), pattern);
  }
}

// Fills the rows from the top and leaves the remaining weights empty. The list must not be longer
// than the weights array, since the index is not checked.
PercentageFigures WithWeights(std::initializer_list<const char*> weights) {
  PercentageFigures figures;
  std::size_t i = 0;
  for (const char* weight : weights) {
    figures.weights[i++] = weight;
  }
  // A row the recompute skips still reads "old" afterwards, and a row it clears reads "".
  figures.percentages.fill("old");
  return figures;
}

// For "1.5", "abc", "2.25" the total is 3.75, so the rows show 1.5 / 3.75 = 40.0%, nothing, and
// 60.0%. An empty choice selects "Percent", which shows two decimals here. Grouped and padded
// texts count as numbers: "1,000" and " 3 " add up to 1003.
TEST(RecomputePercentages, ShowsEachNumericWeightAsAShareOfTheTotal) {
  struct Case {
    std::initializer_list<const char*> weights;
    const char* choice;
    const char* total;
    std::vector<std::string> percentages;
  } cases[] = {
      {{"1", "1", "2"}, "4", "4", {"25.0000%", "25.0000%", "50.0000%"}},
      {{"1", "1", "2"}, "0", "4", {"25%", "25%", "50%"}},
      {{"1", "2"}, "2", "3", {"33.33%", "66.67%"}},
      {{"1", "3"}, "", "4", {"25.00%", "75.00%"}},
      {{"11", "-10"}, "0", "1", {"1,100%", "-1,000%"}},
      {{"1.5", "abc", "2.25"}, "1", "3.75", {"40.0%", "", "60.0%"}},
      {{"1,000", " 3 "}, "1", "1003", {"99.7%", "0.3%"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    PercentageFigures figures = WithWeights(c.weights);
    tools::RecomputePercentages(figures, tools::DeterminDecimalPercent(c.choice),
                                format::Regional::usEnglish());
    EXPECT_EQ(figures.total, c.total);
    // Runs over every row, not just the listed ones, because the unused rows must lose their "old"
    // text as well.
    for (std::size_t i = 0; i < figures.percentages.size(); ++i) {
      EXPECT_EQ(figures.percentages[i], i < c.percentages.size() ? c.percentages[i] : "") << "row " << i;
    }
  }
}

// 5 + -5 gives 0, so no share can be computed and the two numeric rows stay as they were; the row
// with "x" and the unused row are cleared all the same.
TEST(RecomputePercentages, AZeroTotalKeepsTheNumericRowsOldTexts) {
  PercentageFigures figures = WithWeights({"5", "-5", "x"});
  tools::RecomputePercentages(figures, "##,##0%", format::Regional::usEnglish());
  EXPECT_EQ(figures.total, "0");
  EXPECT_EQ(figures.percentages[0], "old");
  EXPECT_EQ(figures.percentages[1], "old");
  EXPECT_EQ(figures.percentages[2], "");
  EXPECT_EQ(figures.percentages[3], "");
}

TEST(RecomputePercentages, AShareBeyondTheDoubleRangeInPercentKeepsItsOldText) {
  // The total is 0.001, so the first share is 1E+307: finite, but not times 100.
  PercentageFigures figures = WithWeights({"1E+304", "-1E+304", "0.001"});
  // Row order matters to the sum: 1E+304 and -1E+304 cancel first, and 0.001 is then added to 0.
  // Added to 1E+304 instead, it would be lost to rounding.
  tools::RecomputePercentages(figures, "##,##0%", format::Regional::usEnglish());
  EXPECT_EQ(figures.total, "0.001");
  EXPECT_EQ(figures.percentages[0], "old");
  EXPECT_EQ(figures.percentages[2], "100%");
}

// The fatal assertion in SetUp keeps a test body from running on a file that did not open.
class RecipeFile : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_file.Open(m_data.Path()).ok()); }

  // Declared before the data file that uses it: members are destroyed in reverse order, so the
  // open file goes first and its temporary data after it.
  testing_support::TempDataFile m_data;
  store::DataFile m_file;
};

TEST_F(RecipeFile, SavedRecipeLoadsBackCutToItsFields) {
  tools::Recipe saved;
  saved.title = "Bread\r\n";
  saved.decimalsChoice = "  2 ";
  for (int i = 0; i < store::kComponentCount; ++i) {
    saved.names[i] = "Component #" + std::to_string(i + 1);
    saved.weights[i] = std::to_string(i);
  }
  // One name and one weight are longer than their fields: 40 characters come back as 36, and 30
  // digits come back as 22. The title keeps its line break, while the choice loses its blanks.
  saved.names[5] = std::string(40, 'n');
  saved.weights[23] = std::string(30, '7');
  ASSERT_TRUE(tools::SaveRecipe(m_file, saved).ok());

  tools::Recipe loaded;
  ASSERT_TRUE(tools::LoadRecipe(m_file, loaded).ok());
  EXPECT_EQ(loaded.title, "Bread\r\n");
  EXPECT_EQ(loaded.decimalsChoice, "2");
  EXPECT_EQ(loaded.names[0], "Component #1");
  EXPECT_EQ(loaded.names[5], std::string(36, 'n'));
  EXPECT_EQ(loaded.weights[22], "22");
  EXPECT_EQ(loaded.weights[23], std::string(22, '7'));
  // Records 2 to 26 only: the signature before them is untouched.
  EXPECT_EQ(m_file.Read<store::HeaderRecord>(store::kHeaderRecord).record.Signature, "VRMD9803");
  EXPECT_EQ(m_file.Read<store::UnitRecord>(27).record, store::UnitRecord{});
}

// A record that cannot be read leaves its texts as they were; the rest still load.
TEST_F(RecipeFile, ARecordThatCannotBeReadKeepsItsTextsAndTheRestLoad) {
  tools::Recipe saved;
  saved.title = "Bread";
  saved.names.fill("Flour");
  ASSERT_TRUE(tools::SaveRecipe(m_file, saved).ok());
  tools::Recipe loaded;
  loaded.title = "as it was";
  {
    // The failure covers the title's record, and the names saved as "Flour" still arrive. The call
    // reports Io even though part of the recipe was loaded.
    const testing_support::FailingFirstReads failing;
    EXPECT_EQ(tools::LoadRecipe(m_file, loaded).kind(), store::Status::Kind::Io);
  }
  EXPECT_EQ(loaded.title, "as it was");
  EXPECT_EQ(loaded.names[0], "Flour");
  EXPECT_EQ(loaded.names[23], "Flour");
}

// A save the disk cannot take fails whole: the recipe on disk stays as it was.
TEST_F(RecipeFile, AFailingWriteIsReportedAndLeavesTheRecipeAsItWas) {
  const std::string before = m_data.Content();
  tools::Recipe recipe;
  recipe.title = "Changed";
  // Declared outside the block so that the checks below run once the full disk object has been
  // destroyed.
  store::Status status = store::Status::Ok();
  {
    const testing_support::FullDisk full;
    status = tools::SaveRecipe(m_file, recipe);
  }
  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.message().find("No space left on device"), std::string::npos) << status.message();
  EXPECT_EQ(m_data.Content(), before);
}

}  // namespace
