// SPDX-License-Identifier: GPL-3.0-or-later
#include "info/physical_constants.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include "info/constants_table.h"
#include "support/accessible_names.h"
#include "support/find_control.h"

namespace {

using testing_support::Find;

// Where each row's value starts, in pixels from the box's left edge.
QList<int> ValueStarts(QPlainTextEdit* box) {
  QList<int> starts;
  for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
    const int lastTab = block.text().lastIndexOf('\t');
    if (lastTab < 0) {
      continue;
    }
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + lastTab + 1);
    starts << box->cursorRect(cursor).left();
  }
  return starts;
}

TEST(PhysicalConstants, ShowsTheTwoColumnsReadOnlyWithTheValuesLinedUp) {
  QMdiArea area;
  area.resize(800, 600);
  auto* sheet = new info::PhysicalConstants;
  area.addSubWindow(sheet);
  area.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));

  const struct {
    const char* name;
    info::ConstantsColumn column;
  } columns[] = {{"Text1", info::ConstantsColumn::Left}, {"Text2", info::ConstantsColumn::Right}};
  for (const auto& c : columns) {
    SCOPED_TRACE(c.name);
    auto* box = Find<QPlainTextEdit>(*sheet, c.name);
    const QString shown = QString::fromStdString(info::ConstantsText(c.column)).replace("\r\n", "\n");
    EXPECT_EQ(box->toPlainText().toStdString(), shown.toStdString());

    EXPECT_FALSE(box->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(box->verticalScrollBar()->isVisible());
    const QList<int> starts = ValueStarts(box);
    ASSERT_EQ(starts.size(), 19);
    EXPECT_EQ(starts.count(starts.front()), 19) << "values do not line up: " << [&starts] {
      std::string all;
      for (int start : starts) all += std::to_string(start) + " ";
      return all;
    }();

    box->setFocus();
    QTest::keyClicks(box, "typed");
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->toPlainText().toStdString(), shown.toStdString());
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), shown.toStdString());
  }

  QTest::mouseClick(Find<QPushButton>(*sheet, "Command1"), Qt::LeftButton);
  EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST(PhysicalConstants, ScreenReadersHearTheColumnsAndTheCloseButton) {
  QMdiArea area;
  auto* sheet = new info::PhysicalConstants;
  area.addSubWindow(sheet)->show();
  testing_support::ExpectAccessibleNames(*sheet, {{"Text1", "Physical constants, first column"},
                                                  {"Text2", "Physical constants, second column"},
                                                  {"Command1", "Close"}});
}

}  // namespace
