// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mdi_form1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "app/custom_tool_bar.h"
#include "app/window_position.h"
#include "converter/find_unit.h"
#include "support/find_control.h"
#include "support/message_catcher.h"
#include "support/temp_data_file.h"
#include "tools/fun_clock.h"
#include "tools/percentage1.h"
#include "ui/control_text.h"
#include "ui/keyboard.h"
#include "ui/twips.h"

namespace {

using testing_support::MessageCatcher;
using testing_support::TempDataFile;

constexpr QSize kMainTwips(9600, 7200);

QSize ScreenTwips() { return QGuiApplication::primaryScreen()->geometry().size() * 15; }

QString PathOf(const TempDataFile& data) { return QString::fromStdString(data.Path()); }

std::unique_ptr<app::MDIForm1> StartOn(const TempDataFile& data) {
  auto window = app::MDIForm1::Start(PathOf(data));
  if (window != nullptr) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  return window;
}

// A toolbar button; child windows have buttons of the same names.
QPushButton* Button(app::MDIForm1& window, const char* name) {
  return testing_support::Find<QPushButton>(*window.menuWidget(), name);
}

TEST(MainWindow, StartsWithTheToolbarAsDesigned) {
  TempDataFile data;
  auto window = StartOn(data);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "Verimund 98");
  EXPECT_EQ(window->frameGeometry().size(), QSize(640, 480));
  auto* panel = window->findChild<QWidget*>("Picture1");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->geometry(), QRect(0, 0, window->width(), 86));
  // The rules across the panel: red at 300 twips, green at 660, yellow at 1210.
  const QImage toolbar = panel->grab().toImage();
  for (const auto& [y, colour] :
       {std::pair{21, QColor(255, 0, 0)}, {45, QColor(0, 255, 0)}, {82, QColor(255, 255, 0)}}) {
    for (const int x : {0, 78, panel->width() - 1}) {
      EXPECT_EQ(toolbar.pixelColor(x, y), colour) << x << ", " << y;
    }
  }
  EXPECT_TRUE(panel->font().bold());
  EXPECT_DOUBLE_EQ(panel->font().pointSizeF(), 8.25);

  // Left, top, width, height in pixels from the design's twips.
  struct Expected {
    const char* name;
    QRect place;
    QString caption;
    bool enabled;
  };
  const Expected expected[] = {
      {"Command26", {0, 0, 77, 20}, "Group 1", false},
      {"Command27", {79, 0, 77, 20}, "Group 2", true},
      {"Command28", {157, 0, 77, 20}, "Group 3", true},
      {"Command29", {236, 0, 77, 20}, "Group 4", true},
      {"Command32", {315, 0, 77, 20}, "Group 5", true},
      {"Command30", {393, 0, 77, 20}, "Group 6", true},
      {"Command31", {472, 0, 77, 20}, "Group 7", true},
      {"Command20", {551, 0, 77, 20}, "Group 8", true},
      {"Command15", {0, 24, 77, 20}, "Temperature", true},
      {"Command14", {79, 24, 77, 20}, "Percentage", true},
      {"Command13", {157, 24, 77, 20}, "Solution", true},
      {"Command16", {236, 24, 77, 20}, "Loan", true},
      {"Command19", {315, 24, 77, 20}, "Constants", true},
      {"Command18", {393, 24, 77, 20}, "Calculator", true},
      {"Command17", {472, 24, 77, 20}, "Clock", true},
      {"Command23", {551, 24, 77, 20}, "About", true},
      {"Command1", {0, 47, 105, 17}, "Title 1", true},
      {"Command2", {104, 47, 105, 17}, "Title 2", true},
      {"Command3", {209, 47, 105, 17}, "Title 3", true},
      {"Command4", {314, 47, 105, 17}, "Title 4", true},
      {"Command5", {419, 47, 105, 17}, "Title 5", true},
      {"Command6", {524, 47, 105, 17}, "Title 6", true},
      {"Command7", {0, 64, 105, 17}, "Title 7", true},
      {"Command8", {104, 64, 105, 17}, "Title 8", true},
      {"Command9", {209, 64, 105, 17}, "Title 9", true},
      {"Command10", {314, 64, 105, 17}, "Title 10", true},
      {"Command11", {419, 64, 105, 17}, "Title 11", true},
      {"Command12", {524, 64, 105, 17}, "Title 12", true},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.name);
    QPushButton* button = Button(*window, e.name);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parentWidget(), panel);
    EXPECT_EQ(button->geometry(), e.place);
    EXPECT_EQ(button->text(), e.caption);
    EXPECT_EQ(button->isEnabled(), e.enabled);
  }
  EXPECT_EQ(window->GroupButton(5)->objectName(), "Command32");
  EXPECT_EQ(window->GroupButton(8)->objectName(), "Command20");
  EXPECT_EQ(window->CurrentGroup(), 1);
}

TEST(MainWindow, CaptionsAreTrimmedAndEmptyWhenTheFileIsShort) {
  TempDataFile data;
  data.Write(store::GroupNameRecord(1), store::UnitRecord{"", "  Metric  ", ""});
  data.Write(store::GroupNameRecord(2), store::UnitRecord{"", "", ""});
  auto window = StartOn(data);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GroupButton(1)->text(), "Metric");
  EXPECT_EQ(window->GroupButton(2)->text(), "");
  window.reset();

  // Only the signature: everything after it reads as empty, the position as 0, 0.
  data.SetContent(data.Content().substr(0, 60));
  window = StartOn(data);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GroupButton(3)->text(), "");
  EXPECT_EQ(window->CategoryButton(12)->text(), "");
  EXPECT_EQ(window->pos(), QPoint(0, 0));
}

TEST(MainWindow, StartFailsWithTheMessageAndKeepsOnlyDataOnDisk) {
  struct Case {
    const char* name;
    std::optional<std::string> content;  // nothing: no file
    bool fileLeft;
  };
  const Case cases[] = {
      {"missing", std::nullopt, false},
      {"empty", "", false},
      {"foreign", "Somebody's own notes, not ours", true},
      {"lower-case signature", "vrmd9803" + std::string(52, ' '), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDataFile data;
    if (c.content) {
      data.SetContent(*c.content);
    } else {
      data.Remove();
    }
    MessageCatcher messages;
    EXPECT_EQ(app::MDIForm1::Start(PathOf(data)), nullptr);
    EXPECT_EQ(messages.texts, QStringList{"The Data File Is Missing!!!"});
    EXPECT_EQ(QFileInfo::exists(PathOf(data)), c.fileLeft);
    if (c.fileLeft) {
      EXPECT_EQ(data.Content(), *c.content);
    }
  }
}

TEST(MainWindow, AFileThatCannotBeOpenedIsReportedWithTheReason) {
  TempDataFile data;
  data.Remove();
  QDir(QString::fromStdString(data.Folder())).mkdir("Vrmd98.vrm");  // a folder where the file should be
  MessageCatcher messages;
  EXPECT_EQ(app::MDIForm1::Start(PathOf(data)), nullptr);
  ASSERT_EQ(messages.texts.size(), 1);
  EXPECT_TRUE(messages.texts[0].contains("Is a directory")) << messages.texts[0].toStdString();
  EXPECT_TRUE(QFileInfo(PathOf(data)).isDir());
}

TEST(MainWindow, OpensAtTheStoredPositionOrCentredPerCoordinate) {
  const QSize screen = ScreenTwips();
  const int roomX = screen.width() - app::kMainWidthTwips;
  const int roomY = screen.height() - app::kMainHeightTwips;
  ASSERT_GT(roomX, 0);
  ASSERT_GT(roomY, 0);
  struct Case {
    int left, top;
    QPoint expectedTwips;
  };
  const Case cases[] = {
      {-15, 0, {roomX / 2, 0}},
      {roomX, roomY, {roomX, roomY}},
      {roomX + 1, 300, {roomX / 2, 300}},
      {150, roomY + 1, {150, roomY / 2}},
      {-32768, 32767, {roomX / 2, roomY / 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stored " << c.left << ", " << c.top);
    TempDataFile data;
    data.Write(store::kWindowRecord,
               store::WindowRecord{static_cast<std::int16_t>(c.left), static_cast<std::int16_t>(c.top), {}});
    auto window = StartOn(data);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->pos(),
              QPoint(ui::TwipsToPixels(c.expectedTwips.x()), ui::TwipsToPixels(c.expectedTwips.y())));
  }
}

TEST(MainWindow, ClosingStoresThePositionAndKeepsTheRestOfTheRecord) {
  struct Case {
    QPoint movedTo;  // pixels
    std::int16_t left, top;
  };
  // 2185 px are 32775 twips: more than 16 bits hold, so the value read at start stays.
  const Case cases[] = {
      {{10, 20}, 150, 300},
      {{-10, 0}, -150, 0},
      {{2185, 30}, 45, 450},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "moved to " << c.movedTo.x() << ", " << c.movedTo.y());
    TempDataFile data;
    store::WindowRecord stored{45, 60, {}};
    stored.Reserved.fill(0xA5);
    data.Write(store::kWindowRecord, stored);
    auto window = StartOn(data);
    ASSERT_NE(window, nullptr);
    window->move(c.movedTo);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->pos() == c.movedTo; }));
    QSignalSpy closed(window.get(), &app::MDIForm1::Closed);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(window->DataFile().IsOpen());
    const auto saved = data.Read<store::WindowRecord>(store::kWindowRecord);
    EXPECT_EQ(saved.Left, c.left);
    EXPECT_EQ(saved.Top, c.top);
    EXPECT_EQ(saved.Reserved, stored.Reserved);
  }
}

// A child window whose closing steps would write to the file.
class ClosingProbe : public ui::ChildForm {
 public:
  explicit ClosingProbe(bool& closed)
      : ChildForm({"Probe", 3000, 2000, ui::ChildWindowDesign::Frame::Fixed,
                   ui::ChildWindowDesign::Placement::Centred}),
        m_closed(closed) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    m_closed = true;
    event->accept();
  }

 private:
  bool& m_closed;
};

TEST(MainWindow, EndingLeavesChildWindowsWithoutTheirClosingSteps) {
  TempDataFile data;
  auto window = StartOn(data);
  ASSERT_NE(window, nullptr);
  bool childClosed = false;
  ui::ShowChild(*window->MdiArea(), new ClosingProbe(childClosed), kMainTwips);
  window->close();
  QTest::qWait(20);
  window.reset();
  EXPECT_FALSE(childClosed);
}

TEST(MainWindow, KeepsItsSizeAndIsNeverMaximised) {
  TempDataFile data;
  auto window = StartOn(data);
  ASSERT_NE(window, nullptr);
  const QPoint place = window->pos();
  window->resize(800, 600);
  QTest::qWait(20);
  EXPECT_EQ(window->frameGeometry().size(), QSize(640, 480));

  window->showMaximized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isMaximized(); }));
  EXPECT_EQ(window->frameGeometry().size(), QSize(640, 480));
  EXPECT_EQ(window->pos(), place);

  window->showMinimized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->isMinimized(); }));
  window->showNormal();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isMinimized(); }));
  EXPECT_EQ(window->frameGeometry().size(), QSize(640, 480));
}

void ExpectEnabled(app::MDIForm1& window, int disabledGroup, int disabledCategory) {
  for (int g = 1; g <= 8; ++g) {
    EXPECT_EQ(window.GroupButton(g)->isEnabled(), g != disabledGroup) << "group " << g;
  }
  for (int k = 1; k <= 12; ++k) {
    EXPECT_EQ(window.CategoryButton(k)->isEnabled(), k != disabledCategory) << "category " << k;
  }
}

QString ConverterTitle(app::MDIForm1& window) {
  QWidget* title = window.Converter()->findChild<QWidget*>("UnitTitle");
  if (title == nullptr) {
    return {};
  }
  const QVariant text = title->property("text");
  return text.isValid() ? text.toString() : title->property("plainText").toString();
}

TEST(MainWindow, GroupsRelabelAndCategoriesOpenTheConverter) {
  TempDataFile data;
  data.Write(store::CategoryTitleRecord(29), store::UnitRecord{"1", "Pressure", "Default"});
  auto window = StartOn(data);
  ASSERT_NE(window, nullptr);

  QTest::mouseClick(Button(*window, "Command28"), Qt::LeftButton);
  EXPECT_EQ(window->CurrentGroup(), 3);
  for (int k = 1; k <= 12; ++k) {
    const QString expected = k == 5 ? "Pressure" : QString("Title %1").arg(24 + k);
    EXPECT_EQ(window->CategoryButton(k)->text(), expected) << "category " << k;
  }
  ExpectEnabled(*window, 3, 0);

  QTest::mouseClick(Button(*window, "Command5"), Qt::LeftButton);
  EXPECT_EQ(window->CurrentCategory(), 29);
  ASSERT_NE(window->Converter(), nullptr);
  EXPECT_EQ(window->Converter()->windowTitle(), "General Converter");
  EXPECT_EQ(ConverterTitle(*window), "Pressure");
  ExpectEnabled(*window, 3, 5);

  // Another category replaces the converter: still one of it.
  QPointer<ui::ChildForm> first = window->Converter();
  QTest::mouseClick(Button(*window, "Command8"), Qt::LeftButton);
  EXPECT_TRUE(first.isNull());
  EXPECT_EQ(window->CurrentCategory(), 32);
  EXPECT_EQ(window->MdiArea()->subWindowList().size(), 1);
  ExpectEnabled(*window, 3, 8);

  // A group button discards it and enables every category again.
  QTest::mouseClick(Button(*window, "Command20"), Qt::LeftButton);
  EXPECT_EQ(window->Converter(), nullptr);
  EXPECT_TRUE(window->MdiArea()->subWindowList().isEmpty());
  ExpectEnabled(*window, 8, 0);
  QTest::mouseClick(Button(*window, "Command12"), Qt::LeftButton);
  EXPECT_EQ(window->CurrentCategory(), 96);
  EXPECT_EQ(ConverterTitle(*window), "Title 96");
}

TEST(MainWindow, EachToolWindowExistsOnceAndIsNotReloaded) {
  TempDataFile data;
  auto window = StartOn(data);
  ASSERT_NE(window, nullptr);
  bool closed = false;
  int created = 0;
  const std::function<ClosingProbe*()> create = [&] {
    ++created;
    return new ClosingProbe(closed);
  };
  ClosingProbe* first = window->ShowTool(create);
  // The probe type matches only itself: a plain ChildForm is another tool.
  ui::ShowChild(*window->MdiArea(), new ui::ChildForm({"Other", 3000, 2000}), kMainTwips);
  EXPECT_EQ(window->ShowTool(create), first);
  EXPECT_EQ(created, 1);
  EXPECT_EQ(window->MdiArea()->activeSubWindow()->widget(), first);

  first->CloseWindow();
  EXPECT_TRUE(closed);
  QTest::qWait(10);
  EXPECT_NE(window->ShowTool(create), nullptr);
  EXPECT_EQ(created, 2);
}

TEST(MainWindow, EachToolButtonOpensItsOwnWindowOnceAndBringsItBack) {
  TempDataFile data;
  auto window = StartOn(data);
  ASSERT_NE(window, nullptr);
  struct Tool {
    const char* button;
    bool topLeft;  // else centred
  };
  const Tool tools[] = {
      {"Command15", false}, {"Command14", true},  {"Command13", false}, {"Command16", false},
      {"Command19", true},  {"Command17", false}, {"Command23", true},
  };
  QStringList captions;
  for (const Tool& tool : tools) {
    SCOPED_TRACE(tool.button);
    QTest::mouseClick(Button(*window, tool.button), Qt::LeftButton);
    QTest::mouseClick(Button(*window, tool.button), Qt::LeftButton);
    ASSERT_EQ(window->MdiArea()->subWindowList().size(), captions.size() + 1);
    QMdiSubWindow* opened = window->MdiArea()->activeSubWindow();
    const QString caption = opened->widget()->windowTitle();
    EXPECT_FALSE(captions.contains(caption)) << caption.toStdString();
    captions << caption;
    EXPECT_EQ(opened->pos() == QPoint(0, 0), tool.topLeft);
  }
  QMdiSubWindow* temperature = window->MdiArea()->subWindowList().front();
  QTest::mouseClick(Button(*window, "Command15"), Qt::LeftButton);
  EXPECT_EQ(window->MdiArea()->activeSubWindow(), temperature);
  EXPECT_EQ(window->MdiArea()->subWindowList().size(), captions.size());
}

// A program planted in the working folder under a calculator's name runs only from an
// absolute PATH entry, never from "." or an empty entry.
TEST(MainWindow, TheCalculatorIsSearchedOnlyInAbsolutePathEntries) {
  TempDataFile data;
  auto window = StartOn(data);
  ASSERT_NE(window, nullptr);
  const QString folder = QString::fromStdString(data.Folder());
  const QString planted = QDir(folder).filePath("gnome-calculator");
  const QString marker = QDir(folder).filePath("ran");
  QFile script(planted);
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.write(("#!/bin/sh\necho ran >'" + marker + "'\n").toUtf8());  // no PATH needed
  script.close();
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  struct Restore {
    QString folder = QDir::currentPath();
    QByteArray path = qgetenv("PATH");
    ~Restore() {
      qputenv("PATH", path);
      QDir::setCurrent(folder);
    }
  } restore;
  QDir::setCurrent(folder);

  qputenv("PATH", folder.toUtf8());
  QTest::mouseClick(Button(*window, "Command18"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }));
  QFile::remove(marker);

  // Together they get a second, far longer than the absolute entry needed.
  for (const char* relative : {".", ":", "./", "bin:.", ""}) {
    qputenv("PATH", relative);
    QTest::mouseClick(Button(*window, "Command18"), Qt::LeftButton);
  }
  QTest::qWait(1000);
  EXPECT_FALSE(QFile::exists(marker));
}

// The clock saves on its own closing, which the end of the program skips.
TEST(MainWindow, TheClockButtonOpensOneClockAndQuittingDoesNotSaveIt) {
  TempDataFile data;
  data.Write(store::kClockRecord, store::ClockRecord{"Ada", "1/1/1990", "00:00:00"});
  auto program = StartOn(data);
  ASSERT_NE(program, nullptr);
  QPushButton* clockButton = Button(*program, "Command17");
  QTest::mouseClick(clockButton, Qt::LeftButton);
  ASSERT_EQ(program->findChildren<tools::FunClock*>().size(), 1);
  tools::FunClock* clock = program->findChildren<tools::FunClock*>().front();
  auto* name = testing_support::Find<QPlainTextEdit>(*clock, "txtName");
  EXPECT_EQ(name->toPlainText(), "Ada");
  // The whole design shows inside the frame, under the time in the title bar.
  EXPECT_EQ(clock->size(), QSize(496, 306));
  EXPECT_TRUE(clock->parentWidget()->windowTitle().startsWith("Current Time: "));
  // The frame keeps following the clock's caption.
  clock->setWindowTitle("Current Time: later");
  EXPECT_EQ(clock->parentWidget()->windowTitle(), "Current Time: later");

  name->selectAll();
  QTest::keyClicks(name, "Grace");
  QTest::mouseClick(clockButton, Qt::LeftButton);
  EXPECT_EQ(program->findChildren<tools::FunClock*>().size(), 1);
  EXPECT_EQ(name->toPlainText(), "Grace");

  program->close();
  program.reset();
  EXPECT_EQ(data.Read<store::ClockRecord>(store::kClockRecord).PersonName, "Ada");
}

// What the converter announces, the frame does: the category's button follows the
// title while its group is current, "Button" opens the group names beside it, and
// closing it frees every category button.
TEST(MainWindow, AnswersWhatTheConverterAnnounces) {
  TempDataFile data;
  data.Write(store::CategoryTitleRecord(29), store::UnitRecord{"1", "Pressure", "Default"});
  auto window = StartOn(data);
  ASSERT_NE(window, nullptr);
  QTest::mouseClick(Button(*window, "Command28"), Qt::LeftButton);
  QTest::mouseClick(Button(*window, "Command5"), Qt::LeftButton);
  ASSERT_NE(window->Converter(), nullptr);
  ui::ChildForm& converter = *window->Converter();
  EXPECT_EQ(window->CategoryButton(5)->text(), "Pressure");
  EXPECT_FALSE(window->CategoryButton(5)->isEnabled());

  QTest::mouseClick(testing_support::Find<QPushButton>(converter, "Command1"), Qt::LeftButton);
  auto* title = testing_support::Find<QPlainTextEdit>(converter, "UnitTitle");
  QTest::keyClick(title, Qt::Key_End);
  QTest::keyClick(title, Qt::Key_S);
  EXPECT_EQ(window->CategoryButton(5)->text(), "Pressures");
  QTest::keyClick(title, Qt::Key_Backspace);
  EXPECT_EQ(window->CategoryButton(5)->text(), "Pressure");
  QTest::mouseClick(testing_support::Find<QPushButton>(converter, "Command6"), Qt::LeftButton);  // Clear
  EXPECT_EQ(window->CategoryButton(5)->text(), "");

  QTest::mouseClick(testing_support::Find<QPushButton>(converter, "Command8"), Qt::LeftButton);
  auto* dialog = window->findChild<app::CustomToolBar*>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(window->Converter(), &converter);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  // Cancel in the dialog makes group 1 current; category 29 then has no button there.
  QTest::mouseClick(testing_support::Find<QPushButton>(*dialog, "Command2"), Qt::LeftButton);
  EXPECT_EQ(window->CurrentGroup(), 1);
  QTest::keyClicks(title, "Kept off the buttons");
  EXPECT_EQ(window->CategoryButton(5)->text(), "Title 5");

  QTest::mouseClick(testing_support::Find<QPushButton>(converter, "Command3"), Qt::LeftButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window->Converter(), nullptr);
  ExpectEnabled(*window, 3, 0);
}

// The window that holds the focus, or none.
QMdiSubWindow* FocusedWindow(app::MDIForm1& window) {
  for (QMdiSubWindow* child : window.MdiArea()->subWindowList()) {
    if (child->isAncestorOf(QApplication::focusWidget())) {
      return child;
    }
  }
  return nullptr;
}

TEST(MainWindow, EscClosesTheWindowsThatLoseNothingAndTheClockSaves) {
  TempDataFile data;
  auto window = StartOn(data);
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  struct Case {
    const char* opens;  // a toolbar button, or "" for the group names dialog
    bool closes;
  };
  const Case cases[] = {
      {"Command15", true},  {"Command13", true}, {"Command16", true},
      {"Command19", true},  {"Command23", true}, {"Command17", true},
      {"Command14", false}, {"Command1", false}, {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.opens ? c.opens : "group names");
    if (*c.opens) {
      QTest::mouseClick(Button(*window, c.opens), Qt::LeftButton);
    } else {
      window->ShowGroupNamesDialog();
    }
    QPointer<QMdiSubWindow> opened = window->MdiArea()->activeSubWindow();
    ASSERT_NE(opened, nullptr);
    ui::FocusNextTabStopWithin(*opened->widget(), true);
    ASSERT_EQ(FocusedWindow(*window), opened);
    if (auto* clock = qobject_cast<tools::FunClock*>(opened->widget())) {
      auto* name = testing_support::Find<QPlainTextEdit>(*clock, "txtName");
      name->setFocus();
      QTest::keyClicks(name, "Grace");
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::qWait(10);
    EXPECT_EQ(opened.isNull() || !opened->isVisible(), c.closes);
  }
  EXPECT_EQ(data.Read<store::ClockRecord>(store::kClockRecord).PersonName, "Grace");
}

// Only keys from the start: to the toolbar, round its buttons, open the sheet, type a
// weight, open a category, convert, hide a unit and save, go from window to window and
// close the sheet by its key.
TEST(MainWindow, TheToolbarAndTheWindowsAreReachedByKeyboardAlone) {
  TempDataFile data;
  data.Write(store::UnitSlotRecord(1, 0), store::UnitRecord{"1", "metre", "1"});
  data.Write(store::UnitSlotRecord(1, 1), store::UnitRecord{"1", "centimetre", "100"});
  data.Write(store::UnitSlotRecord(1, 2), store::UnitRecord{"1", "millimetre", "1000"});
  auto window = StartOn(data);
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  const auto focused = [] { return QApplication::focusWidget(); };
  const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(focused() != nullptr ? focused() : window.get(), key, modifiers);
  };

  press(Qt::Key_F6);
  // Group 1 is the current one, so its button is disabled and the next one leads.
  EXPECT_EQ(focused(), Button(*window, "Command27"));
  const std::pair<Qt::Key, const char*> moves[] = {
      {Qt::Key_Tab, "Command28"},     {Qt::Key_Right, "Command29"}, {Qt::Key_Down, "Command32"},
      {Qt::Key_Left, "Command29"},    {Qt::Key_Up, "Command28"},    {Qt::Key_Backtab, "Command27"},
      {Qt::Key_Backtab, "Command12"},  // round to the last category
      {Qt::Key_Tab, "Command27"},
  };
  for (const auto& [key, to] : moves) {
    press(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    EXPECT_EQ(focused(), Button(*window, to)) << to;
  }
  // The tool buttons after the groups: Command28 ... Command20, then Temperature, Percentage.
  for (int step = 0; step < 8; ++step) {
    press(Qt::Key_Tab);
  }
  ASSERT_EQ(focused(), Button(*window, "Command14"));
  press(Qt::Key_Space);
  auto* sheet = window->findChild<tools::Percentage1*>();
  ASSERT_NE(sheet, nullptr);
  QMdiSubWindow* sheetWindow = window->MdiArea()->activeSubWindow();
  ASSERT_EQ(FocusedWindow(*window), sheetWindow);
  QTest::keyClicks(focused(), "7");
  EXPECT_EQ(testing_support::Find<QLineEdit>(*sheet, ui::IndexedName("w1", 0))->text(), "7");

  // Back to the toolbar, where the focus was, and on to the first category.
  press(Qt::Key_F6);
  EXPECT_EQ(focused(), Button(*window, "Command14"));
  for (int step = 0; step < 7; ++step) {
    press(Qt::Key_Tab);
  }
  ASSERT_EQ(focused(), Button(*window, "Command1"));
  press(Qt::Key_Return);
  ASSERT_NE(window->Converter(), nullptr);
  QMdiSubWindow* converterWindow = window->MdiArea()->activeSubWindow();
  EXPECT_EQ(converterWindow->widget(), window->Converter());
  const auto box = [&window](const char* array, int row) {
    return testing_support::Find<QLineEdit>(*window->Converter(), ui::IndexedName(array, row));
  };
  QTest::keyClicks(focused(), "2");
  EXPECT_EQ(box("Conversn", 1)->text(), "200");
  press(Qt::Key_E, Qt::ControlModifier);
  for (int step = 0; step < 3; ++step) {  // the title, then row 0's name and factor
    press(Qt::Key_Tab);
  }
  ASSERT_EQ(focused(), box("UnitName", 1));
  press(Qt::Key_Space, Qt::ControlModifier);
  press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(data.Read<store::UnitRecord>(store::UnitSlotRecord(1, 1)).Mark, "0");
  EXPECT_EQ(box("UnitName", 1)->text(), "millimetre");
  EXPECT_EQ(focused(), box("Conversn", 0));

  // From window to window, and F6 into the active one and out again.
  const std::pair<QKeyCombination, QMdiSubWindow*> switches[] = {
      {Qt::CTRL | Qt::Key_Tab, sheetWindow},
      {Qt::CTRL | Qt::Key_Tab, converterWindow},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, sheetWindow},
      {Qt::CTRL | Qt::Key_F6, converterWindow},
      {Qt::CTRL | Qt::Key_F6, sheetWindow},
  };
  for (const auto& [keys, active] : switches) {
    press(keys.key(), keys.keyboardModifiers());
    EXPECT_EQ(window->MdiArea()->activeSubWindow(), active);
  }
  EXPECT_EQ(FocusedWindow(*window), sheetWindow);
  press(Qt::Key_F6);
  EXPECT_TRUE(window->menuWidget()->isAncestorOf(focused()));
  press(Qt::Key_F6);
  EXPECT_EQ(focused(), testing_support::Find<QLineEdit>(*sheet, ui::IndexedName("w1", 0)));

  QPointer<tools::Percentage1> open = sheet;
  press(Qt::Key_W, Qt::ControlModifier);
  QTest::qWait(10);
  EXPECT_TRUE(open.isNull() || !open->isVisible());
  EXPECT_NE(window->Converter(), nullptr);
}

// Furlong in Length, category 14 of group 2, behind a hidden slot: row 1, slot 2.
TempDataFile& WithFurlong(TempDataFile& data) {
  data.Write(store::CategoryTitleRecord(14), store::UnitRecord{"1", "Length", "4"});
  data.Write(store::UnitSlotRecord(14, 0), store::UnitRecord{"1", "Metre", "1"});
  data.Write(store::UnitSlotRecord(14, 1), store::UnitRecord{"0", "Rod", "0.2"});
  data.Write(store::UnitSlotRecord(14, 2), store::UnitRecord{"1", "Furlong", "0.005"});
  return data;
}

// The main window on that file, active, so its keys reach it.
std::unique_ptr<app::MDIForm1> StartActiveWithFurlong(TempDataFile& data) {
  auto window = StartOn(WithFurlong(data));
  if (window != nullptr) {
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
  }
  return window;
}

// Ctrl+F as the user presses it, in whatever has the focus, and the Find window's box.
QLineEdit* PressFind(app::MDIForm1& window) {
  QWidget* focused = QApplication::focusWidget();
  QTest::keyClick(focused != nullptr ? focused : &window, Qt::Key_F, Qt::ControlModifier);
  auto* find = window.findChild<converter::FindUnit*>();
  return find != nullptr ? testing_support::Find<QLineEdit>(*find, "Text1") : nullptr;
}

QLineEdit* ValueBox(ui::ChildForm& converter, int row) {
  return testing_support::Find<QLineEdit>(converter, ui::IndexedName("Conversn", row));
}

TEST(MainWindow, FindingAUnitOpensItsCategoryWithTheFocusInItsValueBox) {
  TempDataFile data;
  auto window = StartActiveWithFurlong(data);
  ASSERT_NE(window, nullptr);

  QLineEdit* box = PressFind(*window);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->hasFocus());
  auto* frame = qobject_cast<QMdiSubWindow*>(window->findChild<converter::FindUnit*>()->parentWidget());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->windowTitle(), "Find Unit");
  // Centred across the client area.
  EXPECT_NEAR(frame->geometry().center().x(), window->MdiArea()->width() / 2, 3);

  QTest::keyClicks(box, "furl");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(window->CurrentGroup(), 2);
  EXPECT_EQ(window->CurrentCategory(), 14);
  EXPECT_FALSE(window->GroupButton(2)->isEnabled());
  EXPECT_FALSE(window->CategoryButton(2)->isEnabled());
  ASSERT_NE(window->Converter(), nullptr);
  QLineEdit* furlong = ValueBox(*window->Converter(), 1);
  EXPECT_TRUE(furlong->hasFocus());
  EXPECT_EQ(furlong->accessibleName(), "Furlong");

  QTest::keyClick(furlong, Qt::Key_1);
  EXPECT_EQ(ValueBox(*window->Converter(), 0)->text(), "200.0000");
  EXPECT_NE(window->findChild<converter::FindUnit*>(), nullptr);  // open for the next search

  // Ctrl+F from the converter brings the same window back with the text ready to replace;
  // a unit of the open category moves the focus there and keeps what was typed.
  QPointer<ui::ChildForm> converter = window->Converter();
  EXPECT_EQ(PressFind(*window), box);
  EXPECT_TRUE(box->hasFocus());
  EXPECT_EQ(box->selectedText(), "furl");
  QTest::keyClicks(box, "metre");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(window->Converter(), converter.data());
  EXPECT_TRUE(ValueBox(*converter, 0)->hasFocus());
  EXPECT_EQ(furlong->text(), "1");

  PressFind(*window);
  QTest::keyClick(box, Qt::Key_Escape);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window->findChild<converter::FindUnit*>(), nullptr);
}

TEST(MainWindow, AFoundUnitOpensNothingWhileTheConverterIsConfigured) {
  TempDataFile data;
  auto window = StartActiveWithFurlong(data);
  ASSERT_NE(window, nullptr);
  QTest::mouseClick(Button(*window, "Command5"), Qt::LeftButton);
  QPointer<ui::ChildForm> converter = window->Converter();
  ASSERT_NE(converter, nullptr);
  QTest::mouseClick(testing_support::Find<QPushButton>(*converter, "Command1"), Qt::LeftButton);
  auto* title = testing_support::Find<QPlainTextEdit>(*converter, "UnitTitle");
  QTest::keyClick(title, Qt::Key_End);
  QTest::keyClicks(title, " edited");

  QLineEdit* box = PressFind(*window);
  ASSERT_NE(box, nullptr);
  QTest::keyClicks(box, "furl");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(window->Converter(), converter.data());
  EXPECT_EQ(window->CurrentGroup(), 1);
  EXPECT_EQ(title->toPlainText(), "Title 5 edited");
  auto* find = window->findChild<converter::FindUnit*>();
  EXPECT_TRUE(testing_support::Find<QLabel>(*find, "Label2")->text().contains("save or cancel it first"));
}

TEST(MainWindow, TheFindWindowFindsAUnitRenamedAndSavedWhileItWasOpen) {
  TempDataFile data;
  auto window = StartActiveWithFurlong(data);
  ASSERT_NE(window, nullptr);
  QLineEdit* box = PressFind(*window);
  ASSERT_NE(box, nullptr);
  QTest::keyClicks(box, "chain");
  auto* list = testing_support::Find<QListView>(*window->findChild<converter::FindUnit*>(), "List1");
  EXPECT_EQ(list->model()->rowCount(), 0);

  QTest::mouseClick(Button(*window, "Command27"), Qt::LeftButton);
  QTest::mouseClick(Button(*window, "Command2"), Qt::LeftButton);
  ui::ChildForm& converter = *window->Converter();
  QTest::mouseClick(testing_support::Find<QPushButton>(converter, "Command1"), Qt::LeftButton);
  auto* name = testing_support::Find<QLineEdit>(converter, ui::IndexedName("UnitName", 2));
  name->selectAll();
  QTest::keyClicks(name, "Gunter's chain");
  QTest::mouseClick(testing_support::Find<QPushButton>(converter, "Command2"), Qt::LeftButton);

  EXPECT_EQ(PressFind(*window), box);
  ASSERT_EQ(list->model()->rowCount(), 1);
  EXPECT_EQ(list->model()->index(0, 0).data().toString(), "Gunter's chain - Length (Group 2)");
}

}  // namespace
