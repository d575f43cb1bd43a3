// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/tab_separated.h"

#include <gtest/gtest.h>

namespace format {
namespace {

TEST(OneLine, FoldsBreaksAndTabsIntoSpaces) {
  struct Case {
    const char* text;
    const char* line;
  };
  const Case cases[] = {
      {"Fuel\r\nconsumption", "Fuel consumption"},
      {"Fuel \r\n  consumption", "Fuel consumption"},
      {"A\n\nB\rC", "A B C"},
      {"Percentage\r\n", "Percentage"},
      {"\r\n  Title  ", "Title"},
      {"two  spaces\tand a tab", "two  spaces and a tab"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.text << '"');
    EXPECT_EQ(OneLine(c.text), c.line);
  }
}

TEST(TabSeparatedText, PutsEveryCellOnOneLine) {
  EXPECT_EQ(TabSeparatedText("Two\r\nlines", {{"a\tb", "c"}, {}}), "Two lines\na b\tc\n\n");
}

}  // namespace
}  // namespace format
