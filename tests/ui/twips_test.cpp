// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/twips.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>

namespace {

// The designed faces are absent on Linux and Debian's sans-serif (DejaVu Sans) is
// wider: Liberation Sans, installed beside it by scripts/install-deps.sh, keeps the
// designed widths. A face that is installed stays.
TEST(DesignFont, AMissingFaceIsSetInLiberationSansAndAnInstalledOneStays) {
  ASSERT_FALSE(QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif")));
  ASSERT_TRUE(QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")));
  ASSERT_TRUE(QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")));
  const struct {
    ui::FontDesign design;
    const char* shown;
  } cases[] = {
      {{8.25, true}, "Liberation Sans"},           {{8.25, false}, "Liberation Sans"},
      {{9.75, true, "Arial"}, "Liberation Sans"},  {{12, true, "Arial", true}, "Liberation Sans"},
      {{10, false, "DejaVu Sans"}, "DejaVu Sans"},
  };
  for (const auto& [design, shown] : cases) {
    SCOPED_TRACE(testing::Message() << (design.face ? design.face : "MS Sans Serif") << " " << design.points);
    const QFont font = ui::DesignFont(design);
    const QFontInfo info(font);
    EXPECT_EQ(info.family().toStdString(), shown);
    EXPECT_EQ(info.bold(), design.bold);
    EXPECT_EQ(info.italic(), design.italic);
    EXPECT_DOUBLE_EQ(font.pointSizeF(), design.points);
  }
}

}  // namespace
