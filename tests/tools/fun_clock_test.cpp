// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/fun_clock.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>

#include "support/accessible_names.h"
#include "support/find_control.h"
#include "support/full_disk.h"
#include "support/message_catcher.h"
#include "support/temp_data_file.h"
#include "ui/twips.h"

namespace {

using testing_support::Find;

// A valid data file in a temporary folder, with the given clock record, and an MDI
// area to show the clock in.
class FunClockTest : public ::testing::Test {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so no test runs on a file that did
  // not open.
  void SetUp() override { ASSERT_TRUE(m_file.Open(m_data.Path()).ok()); }

  // Stores the record before building the clock, because the clock fills its boxes from the file.
  // The MDI area takes ownership of the window and the clock inside it, so callers must not delete
  // the returned pointer.
  tools::FunClock* Open(const store::ClockRecord& saved) {
    EXPECT_TRUE(m_file.Write(store::kClockRecord, saved).ok());
    auto* clock = new tools::FunClock(m_file);
    m_window = m_area.addSubWindow(clock);
    m_window->show();
    return clock;
  }
  // Reads the record back from the file, so a test sees what was really stored and not what the
  // boxes show.
  store::ClockRecord Saved() const { return m_file.Read<store::ClockRecord>(store::kClockRecord).record; }

  // Serves both kinds of control: a text box is tried first, and when findChild returns null the
  // name is taken to be a label.
  static QString Text(QWidget* form, const char* name) {
    if (auto* box = form->findChild<QPlainTextEdit*>(QString::fromLatin1(name))) {
      return box->toPlainText();
    }
    return Find<QLabel>(*form, name)->text();
  }

  // Members are destroyed in reverse order: the area goes first and takes the clock with it, then
  // the data file closes, and the temporary file goes last. Keep this order, since the clock is
  // built on m_file.
  testing_support::TempDataFile m_data;
  store::DataFile m_file;
  QMdiArea m_area;
  QMdiSubWindow* m_window = nullptr;
};

TEST_F(FunClockTest, OpensWithTheSavedEntriesAndFillsTheLabelsAtOnce) {
  tools::FunClock* clock = Open({"Ada Lovelace", "1/1/1990", "00:00:00"});
  EXPECT_EQ(Text(clock, "txtName"), "Ada Lovelace");
  EXPECT_EQ(Text(clock, "txtDate"), "1/1/1990");
  EXPECT_EQ(Text(clock, "txtTime"), "00:00:00");
  // Age and totals depend on the day the test runs, so patterns check their form instead of fixed
  // numbers.
  EXPECT_TRUE(QRegularExpression("^You are \\d+ years young, and have been in this world$")
                  .match(Text(clock, "lblHowOld"))
                  .hasMatch())
      << Text(clock, "lblHowOld").toStdString();
  EXPECT_TRUE(QRegularExpression("^\\d+ Days, \\d+ Hours \\d+ Minutes and \\d+ Seconds$")
                  .match(Text(clock, "lblToday"))
                  .hasMatch())
      << Text(clock, "lblToday").toStdString();
  for (const char* total : {"lblHour", "lblMinutes", "lblSeconds"}) {
    // At least one comma group is required, so each total must be 1,000 or more and grouped in
    // thousands.
    EXPECT_TRUE(QRegularExpression("^\\d{1,3}(,\\d{3})+$").match(Text(clock, total)).hasMatch()) << total;
  }
  EXPECT_TRUE(m_window->windowTitle().startsWith("Current Time: ")) << m_window->windowTitle().toStdString();

  auto* face = Find<QLabel>(*clock, "Picture2");
  // The starting state is read, not assumed; one tick must flip it and a second must bring it
  // back. isHidden() is used because the area itself is not shown here, so isVisible() would be
  // false either way.
  const bool hidden = face->isHidden();
  clock->Tick();
  EXPECT_NE(face->isHidden(), hidden);
  clock->Tick();
  EXPECT_EQ(face->isHidden(), hidden);
}

TEST_F(FunClockTest, TheControlsStandAndLookAsDesigned) {
  tools::FunClock* clock = Open({});
  EXPECT_EQ(clock->objectName(), "FunClock");
  EXPECT_DOUBLE_EQ(clock->font().pointSizeF(), ui::DesignFont(12, true).pointSizeF());
  EXPECT_TRUE(clock->font().bold());
  // Positions and sizes are in twips; ui::TwipsRect turns them into the widget geometry that is
  // compared below.
  struct Place {
    const char* name;
    int left, top, width, height;
  };
  // Picture3 and Picture2 share one rectangle, so hiding the front one uncovers the other. Move
  // one and the other must move with it.
  constexpr Place kPlaces[] = {
      {"Label5", 480, 360, 1695, 375},     {"Label1", 2640, 120, 2175, 615},
      {"Label3", 5160, 120, 1815, 615},    {"txtName", 120, 720, 2295, 420},
      {"txtDate", 2640, 720, 2175, 420},   {"txtTime", 5040, 720, 2175, 420},
      {"lblHowOld", 480, 1320, 6495, 375}, {"lblToday", 240, 1680, 6855, 375},
      {"Label4", 1320, 2280, 1815, 375},   {"lblHour", 3360, 2280, 2175, 375},
      {"Label7", 1320, 2760, 1815, 375},   {"lblMinutes", 3360, 2760, 2175, 375},
      {"Label8", 1320, 3240, 1815, 375},   {"lblSeconds", 3360, 3240, 2175, 375},
      {"Picture3", 5880, 2760, 540, 540},  {"Picture2", 5880, 2760, 540, 540},
      {"Command1", 2040, 3960, 1455, 495}, {"cmdClose", 3960, 3960, 1455, 495},
  };
  for (const Place& place : kPlaces) {
    QWidget* control = Find<QWidget>(*clock, place.name);
    // Stops the test at a missing control, since the next line dereferences the pointer.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->geometry(), ui::TwipsRect(place.left, place.top, place.width, place.height))
        << place.name;
  }
  // Picture2 is made after Picture3, so it lies in front of it.
  EXPECT_LT(clock->children().indexOf(Find<QLabel>(*clock, "Picture3")),
            clock->children().indexOf(Find<QLabel>(*clock, "Picture2")));

  for (const char* name : {"Label5", "Label1", "Label3", "lblHowOld", "lblToday"}) {
    EXPECT_EQ(Find<QLabel>(*clock, name)->alignment(), Qt::AlignHCenter | Qt::AlignTop) << name;
  }
  for (const char* name : {"Label4", "lblHour", "Label7", "lblMinutes", "Label8", "lblSeconds"}) {
    EXPECT_EQ(Find<QLabel>(*clock, name)->alignment(), Qt::AlignRight | Qt::AlignTop) << name;
  }
  for (const char* name : {"lblToday", "lblHour", "lblMinutes", "lblSeconds"}) {
    EXPECT_EQ(Find<QLabel>(*clock, name)->frameStyle(), QFrame::Panel | QFrame::Sunken) << name;
  }
  for (const char* name : {"Label5", "lblHowOld", "Label4"}) {
    EXPECT_EQ(Find<QLabel>(*clock, name)->frameShape(), QFrame::NoFrame) << name;
    EXPECT_TRUE(Find<QLabel>(*clock, name)->wordWrap()) << name;
  }
  // The sentence alone is checked for blue; lblToday must keep the text colour of the clock
  // itself.
  EXPECT_EQ(Find<QLabel>(*clock, "lblHowOld")->palette().color(QPalette::WindowText), QColor(Qt::blue));
  EXPECT_EQ(Find<QLabel>(*clock, "lblToday")->palette().color(QPalette::WindowText),
            clock->palette().color(QPalette::WindowText));

  for (const char* name : {"txtName", "txtDate", "txtTime"}) {
    auto* box = Find<QPlainTextEdit>(*clock, name);
    EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff) << name;
    EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff) << name;
    // The mask drops any vertical flags, so only the horizontal part is compared.
    EXPECT_EQ(box->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter)
        << name;
    // Without this a QPlainTextEdit would insert a tab character and keep the focus.
    EXPECT_TRUE(box->tabChangesFocus()) << name;
    EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus) << name;
  }
  for (const char* name : {"Picture3", "Picture2"}) {
    auto* picture = Find<QLabel>(*clock, name);
    EXPECT_EQ(picture->frameStyle(), QFrame::Panel | QFrame::Sunken) << name;
    EXPECT_EQ(picture->lineWidth(), 2) << name;
    EXPECT_EQ(picture->alignment(), Qt::AlignCenter) << name;
    EXPECT_FALSE(picture->pixmap().isNull()) << name;
    EXPECT_EQ(picture->focusPolicy(), Qt::NoFocus) << name;
  }
  // The two drawings must differ, or hiding the front picture would change nothing on screen.
  EXPECT_NE(Find<QLabel>(*clock, "Picture3")->pixmap().toImage(),
            Find<QLabel>(*clock, "Picture2")->pixmap().toImage());
  for (const char* name : {"Command1", "cmdClose"}) {
    auto* button = Find<QPushButton>(*clock, name);
    EXPECT_DOUBLE_EQ(button->font().pointSizeF(), ui::DesignFont(9.75, true).pointSizeF()) << name;
    EXPECT_TRUE(button->font().bold()) << name;
    // ClickFocus lets a button take the focus from the mouse but keeps it out of the Tab chain.
    EXPECT_EQ(button->focusPolicy(), Qt::ClickFocus) << name;
  }
  // The ampersand marks the r as the mnemonic, so Alt+R presses the button.
  EXPECT_EQ(Find<QPushButton>(*clock, "Command1")->text(), "Clea&r");
  EXPECT_EQ(Find<QLabel>(*clock, "Label1")->text(), "Birthday Month/Day/Year");
}

// Run at scales 1, 2 and 3 (QT_SCALE_FACTOR): each face and the window's icon show the
// drawing made for that many device pixels, not the small one enlarged.
TEST_F(FunClockTest, TheFacesAreDrawnForTheScreensPixelRatio) {
  tools::FunClock* clock = Open({"", "", ""});
  const int ratio = qRound(qApp->devicePixelRatio());
  const QString suffix = ratio == 1 ? QString() : QStringLiteral("@%1x").arg(ratio);
  // Through a pixmap, as the window shows it, so both are rounded alike.
  const auto drawing = [&](const char* face) {
    return QPixmap(QStringLiteral(":/faces/%1%2.png").arg(QLatin1String(face), suffix)).toImage();
  };
  // A null image would make the comparisons below meaningless, so a ratio without a drawing ends
  // the test here.
  ASSERT_FALSE(drawing("open_mouth").isNull()) << "no drawing for " << ratio << " device pixels";
  const struct {
    const char* picture;
    const char* face;
  } pictures[] = {{"Picture2", "open_mouth"}, {"Picture3", "closed_smile"}};
  for (const auto& [picture, face] : pictures) {
    const QPixmap shown = Find<QLabel>(*clock, picture)->pixmap();
    EXPECT_EQ(shown.devicePixelRatio(), ratio) << picture;
    // The pixmap holds 32 x 32 logical pixels: 32 x 32 device pixels at ratio 1, 64 x 64 at 2 and
    // 96 x 96 at 3.
    EXPECT_EQ(shown.size(), QSize(32, 32) * ratio) << picture;
    EXPECT_EQ(shown.toImage(), drawing(face)) << picture;
  }
  // The icon is asked for the same logical size and ratio, so it too must supply the matching
  // drawing.
  EXPECT_EQ(clock->windowIcon().pixmap(QSize(32, 32), ratio).toImage(), drawing("open_mouth"));
}

TEST_F(FunClockTest, TabGoesThroughTheThreeBoxesOnly) {
  tools::FunClock* clock = Open({});
  m_area.show();
  // Focus can only be followed in a window that is on screen, so the test waits for that before it
  // sets any.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_area));
  auto* name = Find<QPlainTextEdit>(*clock, "txtName");
  name->setFocus();
  // The last entry closes the circle: Tab from txtTime goes back to txtName and passes over both
  // buttons.
  for (const char* next : {"txtDate", "txtTime", "txtName"}) {
    // The key goes to whichever widget has the focus now, so each step starts where the previous
    // one ended.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), next);
  }
}

// An impossible date replaces the elapsed time with a message and empties the sentence and the
// totals. The blinking and the running time in the title stop as well.
TEST_F(FunClockTest, AFutureBirthDateStopsTheFaceAndTheCaption) {
  tools::FunClock* clock = Open({"", "12/31/2999", "00:00:00"});
  EXPECT_EQ(Text(clock, "lblToday"), "This is an impossible birthdate");
  for (const char* emptied : {"lblHowOld", "lblHour", "lblMinutes", "lblSeconds"}) {
    EXPECT_EQ(Text(clock, emptied), "") << emptied;
  }
  auto* face = Find<QLabel>(*clock, "Picture2");
  // Unlike with a valid date, the tick must leave this state as it was.
  const bool hidden = face->isHidden();
  clock->Tick();
  EXPECT_EQ(face->isHidden(), hidden);
  EXPECT_EQ(m_window->windowTitle(), "Personal Clock");
}

TEST_F(FunClockTest, AStrayEnterInABirthBoxDoesNotStopTheClock) {
  tools::FunClock* clock = Open({});
  m_area.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_area));
  auto* date = Find<QPlainTextEdit>(*clock, "txtDate");
  auto* time = Find<QPlainTextEdit>(*clock, "txtTime");
  date->setFocus();
  QTest::keyClicks(date, "1/1/1990");
  QTest::keyClick(date, Qt::Key_Return);
  time->setFocus();
  QTest::keyClicks(time, "00:00:00");
  QTest::keyClick(time, Qt::Key_Return);
  // Confirms that Enter really put a line break into the box; without it the checks below would
  // prove nothing about stray breaks.
  ASSERT_EQ(Text(clock, "txtDate"), "1/1/1990\n");
  // Calls the update directly, so the test does not have to wait for a timer.
  clock->Tick();
  EXPECT_TRUE(Text(clock, "lblHowOld").startsWith("You are ")) << Text(clock, "lblHowOld").toStdString();
  EXPECT_TRUE(QRegularExpression("^\\d+ Days, \\d+ Hours \\d+ Minutes and \\d+ Seconds$")
                  .match(Text(clock, "lblToday"))
                  .hasMatch())
      << Text(clock, "lblToday").toStdString();
}

TEST_F(FunClockTest, ClearEmptiesAllButTheSentenceAndCloseSavesTheEmptyBoxes) {
  tools::FunClock* clock = Open({"Ada", "1/1/1990", "00:00:00"});
  // Taken before the click, because Clear must leave exactly this text standing.
  const QString sentence = Text(clock, "lblHowOld");
  QTest::mouseClick(Find<QPushButton>(*clock, "Command1"), Qt::LeftButton);
  // The tick after Clear shows that an update with empty boxes does not fill the labels again.
  clock->Tick();
  for (const char* emptied :
       {"txtName", "txtDate", "txtTime", "lblToday", "lblHour", "lblMinutes", "lblSeconds"}) {
    EXPECT_EQ(Text(clock, emptied), "") << emptied;
  }
  EXPECT_EQ(Text(clock, "lblHowOld"), sentence);

  QTest::mouseClick(Find<QPushButton>(*clock, "cmdClose"), Qt::LeftButton);
  EXPECT_TRUE(m_area.subWindowList().isEmpty());
  // The record held Ada's entries at the start, so an empty one proves that closing wrote the
  // cleared boxes.
  EXPECT_EQ(Saved(), store::ClockRecord{});
}

TEST_F(FunClockTest, TheCloseBoxSavesWhatWasTypedCutToTheFields) {
  tools::FunClock* clock = Open({});
  QTest::keyClicks(Find<QPlainTextEdit>(*clock, "txtName"), "Augusta Ada King, Countess of Lovelace");
  QTest::keyClicks(Find<QPlainTextEdit>(*clock, "txtDate"), "December 10, 1815");
  QTest::keyClicks(Find<QPlainTextEdit>(*clock, "txtTime"), "6:00:00 AM");
  // Closes the MDI window itself, not through cmdClose, so saving has to hang on the closing and
  // not on that button.
  m_window->close();
  // The name keeps 29 characters and the date 15, which cuts the year 1815 to 18; the time has 10
  // and fits whole.
  EXPECT_EQ(Saved(), (store::ClockRecord{"Augusta Ada King, Countess of", "December 10, 18", "6:00:00 AM"}));
}

TEST_F(FunClockTest, AFailedSaveIsReportedOnceAndTheWindowStillCloses) {
  tools::FunClock* clock = Open({"Ada", "", ""});
  // Makes the box differ from the stored name, so the last check can tell the old record from a
  // new one.
  QTest::keyClicks(Find<QPlainTextEdit>(*clock, "txtName"), " King");
  // Must exist before the click, so that the message raised while closing ends up in its list.
  testing_support::MessageCatcher catcher;
  const QStringList& messages = catcher.titled;
  {
    // The scope limits the full disk to the click; Saved() below reads after it has ended.
    const testing_support::FullDisk full;
    QTest::mouseClick(Find<QPushButton>(*clock, "cmdClose"), Qt::LeftButton);
  }
  // Exactly one message is expected, and the assertion also guards the indexing that follows.
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith("Verimund 98|")) << messages[0].toStdString();
  EXPECT_TRUE(messages[0].contains("could not be saved")) << messages[0].toStdString();
  EXPECT_TRUE(messages[0].contains("No space left")) << messages[0].toStdString();
  EXPECT_TRUE(m_area.subWindowList().isEmpty());
  // The failed write must leave the earlier record readable, without the typed addition.
  EXPECT_EQ(Saved().PersonName, "Ada");
}

TEST_F(FunClockTest, ScreenReadersHearTheThreeEntriesAndTheButtons) {
  tools::FunClock* clock = Open({});
  testing_support::ExpectAccessibleNames(*clock, {{"txtName", "Name"},
                                                  {"txtDate", "Birth date"},
                                                  {"txtTime", "Birth time"},
                                                  {"Command1", "Clear"},
                                                  {"cmdClose", "Close"}});
}

}  // namespace
