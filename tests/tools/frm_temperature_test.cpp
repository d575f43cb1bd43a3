// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/frm_temperature.h"

#include <QLineEdit>
#include <QPushButton>

#include "support/accessible_names.h"
#include "support/shown_form.h"

namespace {

using testing_support::ShownForm;

// Types into the four temperature boxes and checks that the other three follow. A conversion
// starts from a key release, not from a change of text, and its source is the box that receives
// the release. The tests therefore use setText to plant a value without converting, then send a
// key to trigger it. Texts() gathers the boxes in the fixed order C, F, K, R, so one comparison
// covers the source and all results.
struct TemperatureWindow : ShownForm<tools::frmTemperature> {
  QLineEdit* C = Named<QLineEdit>("C");
  QLineEdit* F = Named<QLineEdit>("F");
  QLineEdit* K = Named<QLineEdit>("K");
  QLineEdit* R = Named<QLineEdit>("R");

  std::vector<QString> Texts() const { return {C->text(), F->text(), K->text(), R->text()}; }
};

TEST(frmTemperature, EveryKeyReleaseConvertsFromTheBoxTypedIn) {
  TemperatureWindow w;
  w.Type(w.C, "3");
  EXPECT_EQ(w.Texts(), (std::vector<QString>{"3", "37.4", "276.15", "497.07"}));
  // The 7 is appended to the 3, so this release converts 37: 37 x 1.8 + 32 = 98.6.
  QTest::keyClicks(w.C, "7");
  EXPECT_EQ(w.Texts(), (std::vector<QString>{"37", "98.6", "310.15", "558.27"}));

  // Deleting the text converts nothing: the other boxes keep their values.
  w.C->selectAll();
  QTest::keyClick(w.C, Qt::Key_Delete);
  EXPECT_EQ(w.Texts(), (std::vector<QString>{"", "98.6", "310.15", "558.27"}));
}

TEST(frmTemperature, TabsReleaseConvertsFromTheBoxThatTakesTheFocus) {
  TemperatureWindow w;
  w.Type(w.R, "491.67");
  EXPECT_EQ(w.Texts(), (std::vector<QString>{"0", "32", "273.15", "491.67"}));
  // Tab's press moves the focus from R round to C, and its release lands there.
  w.C->setText("100");
  // Press and release are sent separately because keyClick would deliver both to R, and the
  // release has to reach C.
  QTest::keyPress(w.R, Qt::Key_Tab);
  ASSERT_TRUE(w.C->hasFocus());
  QTest::keyRelease(w.C, Qt::Key_Tab);
  // Had R been the source, C would have gone back to 0 instead of keeping 100.
  EXPECT_EQ(w.Texts(), (std::vector<QString>{"100", "212", "373.15", "671.67"}));
  // Any key counts, also one that changes no text.
  w.K->setText("0");
  w.K->setFocus();
  QTest::keyClick(w.K, Qt::Key_Left);
  EXPECT_EQ(w.Texts(), (std::vector<QString>{"-273.15", "-459.67", "0", "0"}));
}

TEST(frmTemperature, ClearEmptiesTheFourBoxes) {
  TemperatureWindow w;
  w.Type(w.F, "100");
  // 68 x 5 / 9 is a repeating decimal, shown here with 15 significant digits.
  EXPECT_EQ(w.C->text(), "37.7777777777778");
  QTest::mouseClick(w.Named<QPushButton>("Command1"), Qt::LeftButton);
  EXPECT_EQ(w.Texts(), (std::vector<QString>{"", "", "", ""}));
}

TEST(frmTemperature, ScreenReadersHearTheScaleOfEachBox) {
  TemperatureWindow w;
  testing_support::ExpectAccessibleNames(w.form, {{"C", "Celsius"},
                                                  {"F", "Fahrenheit"},
                                                  {"K", "Kelvin"},
                                                  {"R", "Rankine"},
                                                  {"Command1", "Clear"},
                                                  {"cmdClose", "Close"}});
}

}  // namespace
