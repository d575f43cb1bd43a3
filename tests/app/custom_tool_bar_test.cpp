// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/custom_tool_bar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include "app/mdi_form1.h"
#include "support/accessible_names.h"
#include "support/find_control.h"
#include "support/full_disk.h"
#include "support/message_catcher.h"
#include "support/temp_data_file.h"
#include "ui/twips.h"

namespace {

using testing_support::MessageCatcher;
using testing_support::TempDataFile;

struct Fixture {
  TempDataFile data;
  std::unique_ptr<app::MDIForm1> window;
  app::CustomToolBar* dialog = nullptr;

  Fixture() {
    window = app::MDIForm1::Start(QString::fromStdString(data.Path()));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    window->ShowGroupNamesDialog();
    dialog = window->findChild<app::CustomToolBar*>();
  }

  QLineEdit* Box(int k) const { return testing_support::Find<QLineEdit>(*dialog, QString("Text%1").arg(k)); }
  QPushButton* Button(const char* name) const { return testing_support::Find<QPushButton>(*dialog, name); }
  QMdiSubWindow* Frame() const { return qobject_cast<QMdiSubWindow*>(dialog->parentWidget()); }
  bool DialogOpen() {
    QTest::qWait(10);
    return window->findChild<app::CustomToolBar*>() != nullptr;
  }
  void Retype(int k, const QString& text) const {
    Box(k)->selectAll();
    QTest::keyClick(Box(k), Qt::Key_Delete);
    QTest::keyClicks(Box(k), text);
  }
};

TEST(GroupNamesDialog, OpensOnceCentredWithTheCurrentCaptions) {
  Fixture f;
  ASSERT_NE(f.dialog, nullptr);
  // 4245 x 4335 twips inside the frame: OK and Cancel lie within it, Command3 below.
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.dialog->size() == QSize(283, 289); }));
  EXPECT_LE(f.Button("Command1")->geometry().bottom(), f.dialog->height());
  EXPECT_GT(f.Button("Command3")->geometry().top(), f.dialog->height());
  EXPECT_EQ(f.Frame()->windowTitle(), "Setup Group Button");
  EXPECT_FALSE(f.Frame()->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(testing_support::Find<QLabel>(*f.dialog, "Label1")->text(),
            "You may rename any of the top row group buttons");
  for (int k = 1; k <= 8; ++k) {
    EXPECT_EQ(f.Box(k)->text(), QString("Group %1").arg(k));
    EXPECT_EQ(f.Box(k)->geometry(), ui::TwipsRect(1200, 840 + 360 * (k - 1), 1695, 285));
  }
  f.window->GroupButton(6)->setText("Changed meanwhile");
  f.window->ShowGroupNamesDialog();
  EXPECT_EQ(f.window->findChildren<app::CustomToolBar*>().size(), 1);
  EXPECT_EQ(f.Box(6)->text(), "Group 6");  // the open one, not reloaded
}

TEST(GroupNamesDialog, TypingRenamesTheButtonKeyByKeyAndEnterMovesOn) {
  Fixture f;
  f.Box(3)->setFocus();
  f.Box(3)->clear();
  QTest::keyClicks(f.Box(3), "M");
  EXPECT_EQ(f.window->GroupButton(3)->text(), "M");
  QTest::keyClicks(f.Box(3), "etric");
  EXPECT_EQ(f.window->GroupButton(3)->text(), "Metric");

  f.Box(1)->setFocus();
  for (int k = 2; k <= 8; ++k) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.Box(k)) << "Enter to box " << k;
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), f.Box(1));
  EXPECT_TRUE(f.DialogOpen());
}

TEST(GroupNamesDialog, OkStoresTheNamesCutToTheirField) {
  Fixture f;
  const QString longName = "Forty characters: 2345678901234567890123";
  ASSERT_EQ(longName.size(), 40);
  f.Retype(1, longName);
  f.Retype(8, "");
  QTest::mouseClick(f.Button("Command1"), Qt::LeftButton);
  EXPECT_FALSE(f.DialogOpen());
  EXPECT_EQ(f.window->GroupButton(1)->text(), longName);

  const auto first = f.data.Read<store::UnitRecord>(35);
  EXPECT_EQ(first, (store::UnitRecord{"1", longName.left(36).toStdString(), "kept"}));
  EXPECT_EQ(f.data.Read<store::UnitRecord>(41).Name, "Group 7");
  EXPECT_EQ(f.data.Read<store::UnitRecord>(42).Name, "");

  f.window->close();
  f.window = app::MDIForm1::Start(QString::fromStdString(f.data.Path()));
  ASSERT_NE(f.window, nullptr);
  EXPECT_EQ(f.window->GroupButton(1)->text(), longName.left(36));
}

TEST(GroupNamesDialog, CancelRestoresTheStoredNamesAndGroupOne) {
  Fixture f;
  f.window->SelectGroup(4);
  const std::string before = f.data.Content();
  f.Retype(2, "Renamed");
  EXPECT_EQ(f.window->GroupButton(2)->text(), "Renamed");
  QTest::mouseClick(f.Button("Command2"), Qt::LeftButton);
  EXPECT_FALSE(f.DialogOpen());
  EXPECT_EQ(f.window->GroupButton(2)->text(), "Group 2");
  EXPECT_EQ(f.window->CurrentGroup(), 1);
  EXPECT_EQ(f.window->CategoryButton(1)->text(), "Title 1");
  // Enabled states stay: group 4's button is still the disabled one.
  EXPECT_FALSE(f.window->GroupButton(4)->isEnabled());
  EXPECT_TRUE(f.window->GroupButton(1)->isEnabled());
  EXPECT_EQ(f.data.Content(), before);
}

TEST(GroupNamesDialog, TheCloseBoxKeepsTheNewCaptionsUnsaved) {
  Fixture f;
  const std::string before = f.data.Content();
  f.Retype(5, "Kitchen");
  f.Frame()->close();
  EXPECT_FALSE(f.DialogOpen());
  EXPECT_EQ(f.window->GroupButton(5)->text(), "Kitchen");
  EXPECT_EQ(f.data.Content(), before);
}

TEST(GroupNamesDialog, AFailedSaveSaysWhyAndKeepsTheDialogOpen) {
  Fixture f;
  f.Retype(1, "Unsaved");
  const std::string before = f.data.Content();
  MessageCatcher messages;
  {
    const testing_support::FullDisk full;
    QTest::mouseClick(f.Button("Command1"), Qt::LeftButton);
  }
  EXPECT_EQ(f.data.Content(), before);
  ASSERT_EQ(messages.texts.size(), 1);
  EXPECT_TRUE(messages.texts[0].startsWith("The group names could not be saved."))
      << messages.texts[0].toStdString();
  EXPECT_TRUE(messages.texts[0].contains("No space left on device")) << messages.texts[0].toStdString();
  EXPECT_TRUE(f.DialogOpen());
  EXPECT_EQ(f.Box(1)->text(), "Unsaved");
  EXPECT_EQ(f.window->GroupButton(1)->text(), "Unsaved");
}

TEST(GroupNamesDialog, ScreenReadersHearWhichGroupEachBoxNames) {
  Fixture f;
  QMap<QString, QString> expected{{"Command1", "OK"}, {"Command2", "Cancel"}};
  for (int k = 1; k <= 8; ++k) {
    expected.insert(QString("Text%1").arg(k), QString("Name of group %1").arg(k));
  }
  testing_support::ExpectAccessibleNames(*f.dialog, expected);
}

}  // namespace
