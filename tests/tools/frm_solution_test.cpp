// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/frm_solution.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "support/accessible_names.h"
#include "support/shown_form.h"

namespace {

using testing_support::ShownForm;

// Drives the dilution form through its own widgets and checks the numbers, captions, focus and
// accessible names it ends up with. The struct shows a fresh form for each test and looks up the
// five number boxes by object name, so the tests can type into them and read them directly. Three
// boxes serve as input and FW and DW receive the results, either on Enter in the last input or on
// a click on cmdCalculate. The option buttons decide whether a percentage means solvent or solute,
// which changes both captions and formulas.
struct SolutionWindow : ShownForm<tools::frmSolution> {
  QLineEdit* SC = Named<QLineEdit>("SC");
  QLineEdit* FC = Named<QLineEdit>("FC");
  QLineEdit* SW = Named<QLineEdit>("SW");
  QLineEdit* FW = Named<QLineEdit>("FW");
  QLineEdit* DW = Named<QLineEdit>("DW");
};

TEST(frmSolution, EnterWalksOnUntilThreeBoxesSolveTheOtherTwo) {
  SolutionWindow w;
  w.Type(w.SC, "10");
  QTest::keyClick(w.SC, Qt::Key_Return);
  ASSERT_TRUE(w.FC->hasFocus());
  QTest::keyClicks(w.FC, "50");
  QTest::keyClick(w.FC, Qt::Key_Return);
  ASSERT_TRUE(w.SW->hasFocus());
  QTest::keyClicks(w.SW, "100");
  QTest::keyClick(w.SW, Qt::Key_Return);
  // In solvent mode 10% solvent leaves 90 of solute in a weight of 100; at 50% solvent those 90
  // are half of the result, so FW is 180 and DW is 180 - 100 = 80.
  EXPECT_EQ(w.FW->text(), "180");
  EXPECT_EQ(w.DW->text(), "80");
  // With three boxes filled Enter calculates instead of moving on, so the focus stays put.
  EXPECT_TRUE(w.SW->hasFocus());
}

TEST(frmSolution, TheModeChangesTheCaptionsAndTheFormulasButNotTheNumbers) {
  SolutionWindow w;
  auto* SC1 = w.Named<QLabel>("SC1");
  auto* FC1 = w.Named<QLabel>("FC1");
  EXPECT_EQ(SC1->text(), "Starting Solvent (B) Concentration (%)");
  EXPECT_EQ(FC1->text(), "Final Solvent (B) Concentration (%)");
  w.SC->setText("20");
  w.SW->setText("100");
  w.FC->setText("5");

  QTest::mouseClick(w.Named<QRadioButton>("optSolute"), Qt::LeftButton);
  EXPECT_EQ(SC1->text(), "Starting Solute (A) Concentration (%)");
  EXPECT_EQ(FC1->text(), "Final Solute (A) Concentration (%)");
  // Three boxes are filled by now, but neither setText nor the change of mode calculates.
  EXPECT_EQ(w.FW->text(), "");
  QTest::mouseClick(w.Named<QPushButton>("cmdCalculate"), Qt::LeftButton);
  // The percentages now count solute: 20% of 100 is 20, and 20 is 5% of 400, so 300 must be added.
  EXPECT_EQ(w.FW->text(), "400");
  EXPECT_EQ(w.DW->text(), "300");

  QTest::mouseClick(w.Named<QPushButton>("cmdClear"), Qt::LeftButton);
  for (QLineEdit* box : {w.SC, w.FC, w.SW, w.FW, w.DW}) {
    EXPECT_EQ(box->text(), "");
  }
  // Clear empties the numbers but leaves the chosen mode.
  EXPECT_TRUE(w.Named<QRadioButton>("optSolute")->isChecked());
}

TEST(frmSolution, ScreenReadersHearEachBoxAndTheConcentrationsFollowTheMode) {
  SolutionWindow w;
  QMap<QString, QString> expected{{"optSolvent", "Given Solvent (B) Concentration"},
                                  {"optSolute", "Given Solute (A) Concentration"},
                                  {"SC", "Starting solvent concentration"},
                                  {"FC", "Final solvent concentration"},
                                  {"SW", "Starting solution weight"},
                                  {"FW", "Final solution weight"},
                                  {"DW", "Solvent needed to dilute"},
                                  {"cmdClose", "Close"},
                                  {"cmdClear", "Clear"},
                                  {"cmdCalculate", "Calculate"}};
  testing_support::ExpectAccessibleNames(w.form, expected);
  QTest::mouseClick(w.Named<QRadioButton>("optSolute"), Qt::LeftButton);
  // Only these two names depend on the mode; the other entries of the map must still match
  // unchanged.
  expected["SC"] = "Starting solute concentration";
  expected["FC"] = "Final solute concentration";
  testing_support::ExpectAccessibleNames(w.form, expected);
}

}  // namespace
