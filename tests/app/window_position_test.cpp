// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_position.h"

#include <gtest/gtest.h>

namespace {

// Checks how a stored window edge is restored or centred, and which edges fit the sixteen bits
// they are stored in.
TEST(RestoredEdge, KeepsAnEdgeOnTheScreenAndCentresOthers) {
  struct Case {
    int stored, screen, expected;
  };
  // A 9600 window on a 19200 screen keeps edges 0 to 9600 and is otherwise centred at (19200 -
  // 9600) / 2 = 4800; on 9000 it gets -300.
  const Case cases[] = {
      {0, 19200, 0},         {-15, 19200, 4800},   {9600, 19200, 9600}, {9601, 19200, 4800},
      {-32768, 19200, 4800}, {32767, 19200, 4800}, {0, 9000, -300},  // a screen smaller than the window
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stored " << c.stored << " screen " << c.screen);
    EXPECT_EQ(app::RestoredEdge(c.stored, c.screen, 9600), c.expected);
  }
}

TEST(StorableEdge, FitsSixteenBits) {
  EXPECT_EQ(app::StorableEdge(-32768), std::optional<std::int16_t>(-32768));
  EXPECT_EQ(app::StorableEdge(32767), std::optional<std::int16_t>(32767));
  EXPECT_EQ(app::StorableEdge(32768), std::nullopt);
  EXPECT_EQ(app::StorableEdge(-32769), std::nullopt);
}

}  // namespace
