// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/frm_loan.h"

#include <QApplication>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QToolTip>

#include "support/accessible_names.h"
#include "support/shown_form.h"
#include "ui/build_settings.h"
#include "ui/whole_text_tip.h"

namespace {

using testing_support::ShownForm;

struct LoanWindow : ShownForm<tools::frmLoan> {
  QSignalSpy webPageRequests{&form, &tools::frmLoan::WebPageRequested};

  QLineEdit* P = Named<QLineEdit>("P");
  QLineEdit* R = Named<QLineEdit>("R");
  QPlainTextEdit* Y = Named<QPlainTextEdit>("Y");
  QLineEdit* M = Named<QLineEdit>("M");
  QGroupBox* Frame1 = Named<QGroupBox>("Frame1");
  QRadioButton* OptionYear = Named<QRadioButton>("OptionYear");
  QRadioButton* OptionMonth = Named<QRadioButton>("OptionMonth");
};

TEST(frmLoan, EnterCalculatesWhenItCanAndAlwaysMovesOn) {
  LoanWindow w;
  EXPECT_EQ(w.Frame1->title(), "Years In Loan");
  w.Type(w.P, "100000");
  QTest::keyClick(w.P, Qt::Key_Return);
  ASSERT_TRUE(w.R->hasFocus());
  EXPECT_EQ(w.M->text(), "");
  QTest::keyClicks(w.R, "7.5");
  QTest::keyClick(w.R, Qt::Key_Return);
  ASSERT_TRUE(w.Y->hasFocus());
  QTest::keyClicks(w.Y, "30");
  // Enter in the two-line box calculates too, and starts no new line.
  QTest::keyClick(w.Y, Qt::Key_Return);
  EXPECT_EQ(w.Y->toPlainText(), "30");
  EXPECT_EQ(w.M->text(), "699.21");
  EXPECT_TRUE(w.M->hasFocus());
}

TEST(frmLoan, ATermCalculationClearsTheUnitUntilOneIsChosen) {
  LoanWindow w;
  w.P->setText("100000");
  w.R->setText("7.5");
  w.Type(w.M, "1000");
  QTest::keyClick(w.M, Qt::Key_Return);
  EXPECT_EQ(w.Y->toPlainText(), "13.12 Years or\n157.42 Months");
  EXPECT_FALSE(w.OptionYear->isChecked());
  EXPECT_FALSE(w.OptionMonth->isChecked());
  EXPECT_EQ(w.Frame1->title(), "Time In Loan");
  // The link takes no focus on Tab: from M the focus goes round to P.
  EXPECT_TRUE(w.P->hasFocus());

  w.Y->clear();
  w.R->setText("12");
  QTest::keyClick(w.P, Qt::Key_Return);
  EXPECT_EQ(w.Y->toPlainText(), "Your Minimum Monthly Payment Is $1,000.00");
  EXPECT_EQ(w.Frame1->title(), "Unpayable Loan !!!");

  QTest::mouseClick(w.OptionMonth, Qt::LeftButton);
  EXPECT_EQ(w.Frame1->title(), "Months in Loan");
  QTest::mouseClick(w.Named<QPushButton>("Command1"), Qt::LeftButton);
  EXPECT_TRUE(w.OptionMonth->isChecked());
  EXPECT_EQ(w.Frame1->title(), "Months in Loan");
  EXPECT_EQ(w.P->text() + w.R->text() + w.Y->toPlainText() + w.M->text(), "");
}

// Every line of the box lies inside its visible part: none runs past the right edge,
// below the bottom or out of sight by scrolling.
void ExpectWhollyVisible(QPlainTextEdit& box) {
  const QRect room = box.viewport()->rect();
  QTextCursor cursor(box.document());
  for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
    const QTextLayout& layout = *block.layout();
    for (int i = 0; i < layout.lineCount(); ++i) {
      const QTextLine line = layout.lineAt(i);
      SCOPED_TRACE(block.text().mid(line.textStart(), line.textLength()).toStdString());
      cursor.setPosition(block.position() + line.textStart());
      const QRect start = box.cursorRect(cursor);
      EXPECT_TRUE(room.contains(start)) << start.y() << " in " << room.height();
      EXPECT_LE(start.x() + line.naturalTextWidth(), room.width());
    }
  }
}

TEST(frmLoan, EveryTermAndUnpayableMessageShowsWhole) {
  LoanWindow w;
  const struct {
    const char *P, *R, *M, *Y;
  } cases[] = {
      {"100000", "7.5", "1000", "13.12 Years or\n157.42 Months"},
      {"100000", "12", "1000", "Your Minimum Monthly Payment Is $1,000.00"},
      {"999999999", "12", "1000", "Your Minimum Monthly Payment Is $9,999,999.99"},
      {"9999999", "7.5", "62500", "215.58 Years or\n2,586.95 Months"},
      {"100000", "0.1", "8.3334", "11,736.57 Years or\n140,838.79 Months"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Y);
    QTest::mouseClick(w.Named<QPushButton>("Command1"), Qt::LeftButton);
    w.Type(w.P, c.P);
    w.Type(w.R, c.R);
    w.Type(w.M, c.M);
    QTest::keyClick(w.M, Qt::Key_Return);
    ASSERT_EQ(w.Y->toPlainText().toStdString(), c.Y);
    ExpectWhollyVisible(*w.Y);
  }
  // A term typed anew is in the design's font again.
  QTest::mouseClick(w.Named<QPushButton>("Command1"), Qt::LeftButton);
  w.Type(w.Y, "30");
  EXPECT_EQ(w.Y->font(), w.form.font());
}

TEST(frmLoan, ClearAfterATermChoosesYears) {
  LoanWindow w;
  w.P->setText("100000");
  w.R->setText("7.5");
  w.M->setText("1000");
  QTest::mouseClick(w.Named<QPushButton>("Command2"), Qt::LeftButton);
  ASSERT_EQ(w.Frame1->title(), "Time In Loan");
  QTest::mouseClick(w.Named<QPushButton>("Command1"), Qt::LeftButton);
  EXPECT_TRUE(w.OptionYear->isChecked());
  EXPECT_EQ(w.Frame1->title(), "Years in Loan");
}

TEST(frmLoan, TheLinkOpensTheWebPage) {
  LoanWindow w;
  auto* link = w.Named<QPushButton>("Command4");
  EXPECT_TRUE(link->text().contains("fuller loan program"));
  EXPECT_TRUE(link->text().contains(ui::build_settings::kWebPageAddress));
  QTest::mouseClick(link, Qt::LeftButton);
  EXPECT_EQ(w.webPageRequests.count(), 1);
}

TEST(frmLoan, ScreenReadersHearEachBoxOptionAndButton) {
  LoanWindow w;
  testing_support::ExpectAccessibleNames(
      w.form, {{"P", "Loan amount"},
               {"R", "Interest rate"},
               {"Y", "Loan term"},
               {"M", "Monthly payment"},
               {"OptionYear", "Years"},
               {"OptionMonth", "Months"},
               {"Command1", "Clear"},
               {"Command2", "Calculate"},
               {"Command3", "Close"},
               {"Command4", QStringLiteral("A fuller loan program is available at\n%1")
                                .arg(QString::fromUtf8(ui::build_settings::kWebPageAddress))}});
}

TEST(frmLoan, AResultWiderThanItsBoxShowsWholeInTheTooltip) {
  LoanWindow w;
  w.Type(w.P, "123456789012345678901234567890");
  EXPECT_TRUE(ui::IsTextClipped(*w.P));
  w.Type(w.R, "7.5");
  EXPECT_FALSE(ui::IsTextClipped(*w.R));
  QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), w.P->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(w.P, &hover);
  EXPECT_EQ(QToolTip::text(), w.P->text());
  QApplication::sendEvent(w.R, &hover);
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
}

}  // namespace
