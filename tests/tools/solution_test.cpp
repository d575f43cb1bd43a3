// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/solution.h"

#include <gtest/gtest.h>

#include "format/regionals.h"

namespace {

using tools::SolutionBoxes;
using tools::SolutionMode;

// Checks the dilution calculator, which takes five text boxes and fills in the ones that three
// known numbers determine. A case holds the boxes before and after, and one helper runs a list of
// them through a given mode. The two main tables describe one dilution per mode and hide different
// boxes each time, so every route must arrive at the same five values. The remaining tests cover
// steps that fail, regional number forms and inputs that determine nothing.
struct Case {
  const char* name;
  SolutionBoxes before;
  SolutionBoxes after;
};

// For cases that apply. Boxes that served as input are compared too, so rewriting a typed "1,000"
// as "1000" would fail.
void ExpectCases(SolutionMode mode, const std::vector<Case>& cases,
                 const format::Regional& regional = format::Regional::usEnglish()) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SolutionBoxes boxes = c.before;
    // True means that a case applied, not that each of its steps succeeded: the cases with a
    // division by zero pass through here as well.
    EXPECT_TRUE(tools::CalculateSolution(mode, boxes, regional));
    EXPECT_EQ(boxes.SC, c.after.SC);
    EXPECT_EQ(boxes.FC, c.after.FC);
    EXPECT_EQ(boxes.SW, c.after.SW);
    EXPECT_EQ(boxes.FW, c.after.FW);
    EXPECT_EQ(boxes.DW, c.after.DW);
  }
}

// Boxes in the order SC, FC, SW, FW, DW. "x" marks a box the case must overwrite.
TEST(CalculateSolution, SolventModeSolvesTheSameDilutionFromEveryCase) {
  // In this mode the quantity that stays constant goes by 100 minus the concentration: 100 x (100
  // - 10) = 9000 = 180 x (100 - 50), and DW is 180 - 100 = 80. An "x" is no number, so it cannot
  // count as given. With all five boxes filled the first case wins and the two 7s are overwritten.
  ExpectCases(
      SolutionMode::Solvent,
      {
          {"1 SC SW FC", {"10", "50", "100", "x", "x"}, {"10", "50", "100", "180", "80"}},
          {"2 SC SW FW", {"10", "x", "100", "180", "x"}, {"10", "50", "100", "180", "80"}},
          {"3 SC SW DW", {"10", "x", "100", "x", "80"}, {"10", "50", "100", "180", "80"}},
          {"4 SC FC FW", {"10", "50", "x", "180", "x"}, {"10", "50", "100", "180", "80"}},
          {"5 SC FC DW", {"10", "50", "x", "x", "80"}, {"10", "50", "100", "180", "80"}},
          {"6 SC FW DW", {"10", "x", "x", "180", "80"}, {"10", "50", "100", "180", "80"}},
          {"7 SW FC FW", {"x", "50", "100", "180", "x"}, {"10", "50", "100", "180", "80"}},
          {"8 SW FC DW", {"x", "50", "100", "x", "80"}, {"10", "50", "100", "180", "80"}},
          {"9 FC FW DW", {"x", "50", "x", "180", "80"}, {"10", "50", "100", "180", "80"}},
          {"all five filled: case 1", {"10", "50", "100", "7", "7"}, {"10", "50", "100", "180", "80"}},
      });
}

TEST(CalculateSolution, SoluteModeSolvesTheSameDilutionFromEveryCase) {
  // Here weight times concentration stays constant: 20 x 100 = 2000 = 5 x 400, and DW is again FW
  // - SW = 300.
  ExpectCases(SolutionMode::Solute,
              {
                  {"1 SC SW FC", {"20", "5", "100", "x", "x"}, {"20", "5", "100", "400", "300"}},
                  {"2 SC SW FW", {"20", "x", "100", "400", "x"}, {"20", "5", "100", "400", "300"}},
                  {"3 SC SW DW", {"20", "x", "100", "x", "300"}, {"20", "5", "100", "400", "300"}},
                  {"4 SC FC FW", {"20", "5", "x", "400", "x"}, {"20", "5", "100", "400", "300"}},
                  {"5 SC FC DW", {"20", "5", "x", "x", "300"}, {"20", "5", "100", "400", "300"}},
                  {"6 SC FW DW", {"20", "x", "x", "400", "300"}, {"20", "5", "100", "400", "300"}},
                  {"7 SW FC FW", {"x", "5", "100", "400", "x"}, {"20", "5", "100", "400", "300"}},
                  {"8 SW FC DW", {"x", "5", "100", "x", "300"}, {"20", "5", "100", "400", "300"}},
                  {"9 FC FW DW", {"x", "5", "x", "400", "300"}, {"20", "5", "100", "400", "300"}},
              });
}

TEST(CalculateSolution, AFailingStepKeepsItsBoxAndTheSecondStepReadsWhatStands) {
  // The second step does not depend on the first one succeeding. An empty FW counts as 0, giving 0
  // - 100 = -100. In case 7, SW 0 makes the division for SC impossible, so SC keeps its "x", yet
  // DW still becomes 180 - 0 = 180.
  ExpectCases(
      SolutionMode::Solvent,
      {
          // FC 100 divides by zero: FW stays, DW = FW - SW from the texts as they are.
          {"FC 100, FW empty", {"10", "100", "100", "", "x"}, {"10", "100", "100", "", "-100"}},
          {"FC 100, FW held", {"10", "100", "100", "150", "x"}, {"10", "100", "100", "150", "50"}},
          // A text that is no number still gives its leading number to a difference.
          {"FC 100, FW 150kg", {"10", "100", "100", "150kg", "x"}, {"10", "100", "100", "150kg", "50"}},
          {"case 7 SW 0", {"x", "50", "0", "180", "x"}, {"x", "50", "0", "180", "180"}},
      });
  // SC - FC is 0, so SW cannot be computed and keeps "x"; the sum then reads that text as 0 and FW
  // becomes 0 + 300.
  ExpectCases(SolutionMode::Solute,
              {
                  {"case 5 SC = FC", {"5", "5", "x", "x", "300"}, {"5", "5", "x", "300", "300"}},
              });
}

// A sum or difference reads a weight as the other steps do, so a thousands separator
// or a decimal comma counts the same in both steps of a case.
TEST(CalculateSolution, SumsReadGroupedAndRegionalWeightsAsTheOtherStepsDo) {
  // If the difference stopped reading "1,000" at the comma, case 1 would give 1800 - 1 = 1799
  // instead of 800. Computed boxes are written without grouping. Case 8 shows that results are not
  // limited to 0 to 100: 100 - 1180 x 50 / 100 = -490.
  ExpectCases(
      SolutionMode::Solvent,
      {
          {"case 1, grouped SW", {"10", "50", "1,000", "x", "x"}, {"10", "50", "1,000", "1800", "800"}},
          {"case 6, grouped FW", {"10", "x", "x", "1,000", "80"}, {"10", "17.2", "920", "1,000", "80"}},
          {"case 8, grouped DW", {"x", "50", "100", "x", "1,080"}, {"-490", "50", "100", "1180", "1,080"}},
      });
  // 100,5 x 90 / 50 = 180,9, and the result is written with the decimal comma it was read with.
  ExpectCases(
      SolutionMode::Solvent,
      {
          {"case 1, decimal comma", {"10", "50", "100,5", "x", "x"}, {"10", "50", "100,5", "180,9", "80,4"}},
          {"case 3, decimal comma",
           {"10", "x", "100,5", "x", "80,4"},
           {"10", "50", "100,5", "180,9", "80,4"}},
      },
      German());
}

TEST(CalculateSolution, NoCaseAppliesWithoutThreeNumbersThatDetermineTheRest) {
  // The first row has two numbers and the third has two besides "abc". The second has three, but
  // 100 + 80 = 180 only repeats itself and says nothing about a concentration.
  const SolutionBoxes unsolvable[] = {
      {"10", "50", "", "", ""},
      {"", "", "100", "180", "80"},
      {"abc", "50", "100", "x", "x"},
  };
  for (const SolutionBoxes& before : unsolvable) {
    for (SolutionMode mode : {SolutionMode::Solvent, SolutionMode::Solute}) {
      SolutionBoxes boxes = before;
      // The refusal must come before anything is written: every box, even one holding "x", keeps
      // its text.
      EXPECT_FALSE(tools::CalculateSolution(mode, boxes, format::Regional::usEnglish()));
      EXPECT_EQ(boxes.SC, before.SC);
      EXPECT_EQ(boxes.FC, before.FC);
      EXPECT_EQ(boxes.SW, before.SW);
      EXPECT_EQ(boxes.FW, before.FW);
      EXPECT_EQ(boxes.DW, before.DW);
    }
  }
}

}  // namespace
