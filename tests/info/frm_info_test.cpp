// SPDX-License-Identifier: GPL-3.0-or-later
#include "info/frm_info.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "support/accessible_names.h"
#include "support/find_control.h"
#include "support/message_catcher.h"

namespace {

using testing_support::Find;

TEST(frmInfo, ShowsTheVersionAndRunsItsFourButtons) {
  QMdiArea area;
  auto* about = new info::frmInfo;
  QSignalSpy readmes(about, &info::frmInfo::ReadmeRequested);
  QSignalSpy webPages(about, &info::frmInfo::WebPageRequested);
  area.addSubWindow(about)->show();

  EXPECT_EQ(Find<QLabel>(*about, "Label1")->text(), "Verimund 98 (32-bit)");
  EXPECT_EQ(Find<QLabel>(*about, "Label2")->text(), "V2.00 (March 10, 1998)");
  EXPECT_TRUE(Find<QPushButton>(*about, "Command3")->text().startsWith("Visit Our Web Site: http"));

  QTest::mouseClick(Find<QPushButton>(*about, "Command5"), Qt::LeftButton);
  QTest::mouseClick(Find<QPushButton>(*about, "Command3"), Qt::LeftButton);
  EXPECT_EQ(readmes.count(), 1);
  EXPECT_EQ(webPages.count(), 1);

  testing_support::MessageCatcher catcher;
  const QStringList& shown = catcher.titled;
  for (int press = 0; press < 2; ++press) {
    QTest::mouseClick(Find<QPushButton>(*about, "Command2"), Qt::LeftButton);
  }
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(shown[0], shown[1]);
  EXPECT_TRUE(shown[0].startsWith("Verimund 98|")) << shown[0].toStdString();
  EXPECT_TRUE(shown[0].contains("as is")) << shown[0].toStdString();
  EXPECT_EQ(area.subWindowList().size(), 1);

  QTest::mouseClick(Find<QPushButton>(*about, "Command1"), Qt::LeftButton);
  EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST(frmInfo, ScreenReadersHearTheButtonsByTheirCaptions) {
  QMdiArea area;
  auto* about = new info::frmInfo;
  area.addSubWindow(about)->show();
  testing_support::ExpectAccessibleNames(*about, {{"Command3", Find<QPushButton>(*about, "Command3")->text()},
                                                  {"Command5", "More Info"},
                                                  {"Command2", "Disclaimer"},
                                                  {"Command1", "OK"}});
}

}  // namespace
