// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/temperature.h"

#include <gtest/gtest.h>

namespace {

using tools::Scale;
using tools::TemperatureBoxes;

struct Conversion {
  Scale typedIn;
  TemperatureBoxes before;
  TemperatureBoxes after;
};

TEST(ConvertTemperature, FillsTheOtherThreeScalesFromTheTypedOne) {
  const format::Regional us = format::Regional::usEnglish();
  const Conversion cases[] = {
      {Scale::Celsius, {"100", "", "", ""}, {"100", "212", "373.15", "671.67"}},
      // 37 x 1.8 + 32 is 98.60000000000001 in binary: the general form rounds it away,
      // and Rankine is computed from the text 98.6.
      {Scale::Celsius, {"37", "", "", ""}, {"37", "98.6", "310.15", "558.27"}},
      {Scale::Celsius, {"3", "", "", ""}, {"3", "37.4", "276.15", "497.07"}},
      {Scale::Fahrenheit, {"", "-40", "", ""}, {"-40", "-40", "233.15", "419.67"}},
      {Scale::Fahrenheit, {"", "100", "", ""}, {"37.7777777777778", "100", "310.927777777778", "559.67"}},
      {Scale::Kelvin, {"", "", "0", ""}, {"-273.15", "-459.67", "0", "0"}},
      // The typed box is never rewritten, even into its general form.
      {Scale::Rankine, {"", "", "", "491.670"}, {"0", "32", "273.15", "491.670"}},
      {Scale::Celsius, {"1,000", "", "", ""}, {"1,000", "1832", "1273.15", "2291.67"}},
  };
  for (const Conversion& c : cases) {
    SCOPED_TRACE(c.before.C + "|" + c.before.F + "|" + c.before.K + "|" + c.before.R);
    TemperatureBoxes boxes = c.before;
    tools::ConvertTemperature(c.typedIn, boxes, us);
    EXPECT_EQ(boxes.C, c.after.C);
    EXPECT_EQ(boxes.F, c.after.F);
    EXPECT_EQ(boxes.K, c.after.K);
    EXPECT_EQ(boxes.R, c.after.R);
  }
}

TEST(ConvertTemperature, ATextThatIsNoNumberChangesNothing) {
  for (const char* typed : {"", "abc", "-", "12abc"}) {
    SCOPED_TRACE(typed);
    TemperatureBoxes boxes{typed, "1", "2", "3"};
    tools::ConvertTemperature(Scale::Celsius, boxes, format::Regional::usEnglish());
    EXPECT_EQ(boxes.F, "1");
    EXPECT_EQ(boxes.K, "2");
    EXPECT_EQ(boxes.R, "3");
  }
}

TEST(ConvertTemperature, AnOverflowingStepKeepsItsBoxAndTheNextStepsStillRun) {
  // 1.7E+308 x 1.8 overflows, so F keeps its text; K is computed from C, and R from
  // the F text as it stands.
  TemperatureBoxes boxes{"1.7E+308", "10", "", ""};
  tools::ConvertTemperature(Scale::Celsius, boxes, format::Regional::usEnglish());
  EXPECT_EQ(boxes.F, "10");
  EXPECT_EQ(boxes.K, "1.7E+308");
  EXPECT_EQ(boxes.R, "469.67");
}

}  // namespace
