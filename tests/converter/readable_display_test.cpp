// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/readable_display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace converter {
namespace {

const format::Regional kUs = format::Regional::usEnglish();

// Places the units in the slots from 0 upwards in list order, so a unit's index in a case is also
// the slot expected in its result. Slots past the end of the list keep their default value. The
// loop does not check the length, so a list must not hold more units than CategorySlots has room
// for.
CategorySlots Slots(const std::vector<store::UnitRecord>& units) {
  CategorySlots slots;
  for (std::size_t s = 0; s < units.size(); ++s) {
    slots[s] = units[s];
  }
  return slots;
}

// The factor "1" makes this the base unit; a case without such a unit expects no result. Each
// other factor is what one base unit comes to in that unit.
const store::UnitRecord kMetre{"1", "Metre", "1"};
const store::UnitRecord kPicometre{"1", "Picometre", "1000000000000"};
const store::UnitRecord kMile{"1", "Mile", "0.000621371192237334"};
const store::UnitRecord kFoot{"1", "Foot", "3.28083989501312"};
const store::UnitRecord kInch{"1", "Inch", "39.3700787401575"};
const store::UnitRecord kParsec{"1", "Parsec", "3.24077928965e-17"};

// Holds no name, because the test looks the name up in the case's units through the slot. A slot
// missing from the expected list must not be reported.
struct Unreadable {
  int slot;
  const char* shown;
  bool tooWide;
  bool tooCoarse;
};

struct ReadabilityCase {
  const char* what;
  std::vector<store::UnitRecord> units;
  const char* choice;
  std::vector<Unreadable> expected;
};

// One metre is 0.000621... mile: four decimals show 0.0006, a single digit, while six show
// 0.000621, which is enough. The picometre's 1,000,000,000,000.000 takes 21 characters and two
// decimals bring it down to the 20 that fit. Few digits are accepted when they are exact, as with
// 0.001 for the kilogram.
TEST(UnreadableValues, JudgesWhatTypingOneBesideTheBaseUnitShows) {
  const ReadabilityCase cases[] = {
      {"21 characters are wider than the box",
       {kMetre, kPicometre},
       "3",
       {{1, "1,000,000,000,000.000", true, false}}},
      {"20 characters fit", {kMetre, kPicometre}, "2", {}},
      {"one significant digit is too few", {kMetre, kMile}, "4", {{1, "0.0006", false, true}}},
      {"three significant digits are enough", {kMetre, kMile}, "6", {}},
      {"a value that rounds to zero", {kMetre, kParsec}, "14", {{1, "0.00000000000000", false, true}}},
      {"an exact short value counts", {{"1", "Gram", "1"}, {"1", "Kilogram", "0.001"}}, "3", {}},
      {"two digits within 0.5 % are too few",
       {kMetre, {"1", "Near", "0.0996"}},
       "2",
       {{1, "0.10", false, true}}},
      {"scientific with two decimals", {kMetre, kParsec}, "Sci 2", {}},
      {"scientific with one decimal", {kMetre, kParsec}, "Sci 1", {{1, "3.2 E-17", false, true}}},
      {"the general form", {kMetre, kFoot}, "Default", {}},
      {"the base unit away from the first row, others judged",
       {kFoot, kMetre, kInch},
       "0",
       {{0, "3", false, true}, {2, "39", false, true}}},
      {"hidden units count neither as rows nor as values",
       {kMetre, {"0", "Hidden", "1E300"}, {"", "Blank mark", "5E-20"}, kPicometre},
       "3",
       {{3, "1,000,000,000,000.000", true, false}}},
      {"units without a numeric factor show nothing to read",
       {kMetre, {"1", "No factor", ""}, {"1", "Word", "abc"}},
       "0",
       {}},
      {"without a base unit nothing is converted", {kFoot, kInch}, "0", {}},
  };
  for (const ReadabilityCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<UnreadableValue> found = UnreadableValues(Slots(c.units), c.choice, kUs);
    // The loop below indexes both lists with i, so a difference in length has to end the test
    // here.
    ASSERT_EQ(found.size(), c.expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].slot, c.expected[i].slot);
      EXPECT_EQ(found[i].name, c.units[static_cast<std::size_t>(c.expected[i].slot)].Name);
      EXPECT_EQ(found[i].shown, c.expected[i].shown);
      EXPECT_EQ(found[i].tooWide, c.expected[i].tooWide);
      EXPECT_EQ(found[i].tooCoarse, c.expected[i].tooCoarse);
    }
  }
}

// The picometre grows wider than 20 characters from three decimals on, while the parsec's 3.24E-17
// needs nineteen decimals to show three digits, so no fixed form suits both and "Sci 2" is chosen.
// Exact powers of ten lose nothing with one decimal, so "Sci 1" is enough for them.
TEST(ReadableDisplayChoice, FewestFixedDecimalsElseScientific) {
  const struct {
    const char* what;
    std::vector<store::UnitRecord> units;
    const char* expected;
  } cases[] = {
      {"whole numbers need no decimals",
       {kMetre, {"1", "Millimetre", "1000"}, {"1", "Centimetre", "100"}},
       "0"},
      {"3.28 and 39.4 need two", {kMetre, kFoot, kInch}, "2"},
      {"0.000621 needs six", {kMetre, kMile}, "6"},
      {"no fixed form holds both ends", {kMetre, kPicometre, kParsec}, "Sci 2"},
      {"exact powers of ten need one decimal",
       {kMetre, {"1", "Big", "1E30"}, {"1", "Small", "1E-30"}},
       "Sci 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ReadableDisplayChoice(Slots(c.units), kUs), c.expected);
  }
}

}  // namespace
}  // namespace converter
