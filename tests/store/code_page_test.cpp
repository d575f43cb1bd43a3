// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/code_page.h"

#include <gtest/gtest.h>

namespace {

// Checks that undefined Windows-1252 bytes survive a trip through UTF-8 and that broken UTF-8
// becomes question marks.
TEST(CodePage, UndefinedBytesAndBadUtf8) {
  EXPECT_EQ(store::Utf8ToWindows1252(store::Windows1252ToUtf8("\x81\x8D\x9D")), "\x81\x8D\x9D");
  EXPECT_EQ(store::Utf8ToWindows1252("a\xC3"), "a?");
  EXPECT_EQ(store::Utf8ToWindows1252("\xFF"), "?");
}

}  // namespace
