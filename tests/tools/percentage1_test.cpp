// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/percentage1.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

#include "support/accessible_names.h"
#include "support/full_disk.h"
#include "support/message_catcher.h"
#include "support/shown_form.h"
#include "support/temp_data_file.h"
#include "ui/control_text.h"
#include "ui/whole_text_tip.h"

namespace {

using testing_support::ShownForm;

using store::UnitRecord;

// A data file holding a recipe of three components.
class RecipeDataFile : public ::testing::Test {
 protected:
  // Record 2 holds the title and the choice of decimals; records 3 to 26 hold the 24 rows, so row
  // i is record 3 + i. Rows without a component are written as empty records, so that each one can
  // be read.
  void SetUp() override {
    ASSERT_TRUE(m_file.Open(m_data.Path()).ok());
    ASSERT_TRUE(m_file.Write(2, UnitRecord{"", "Bread\r\nDough", "4"}).ok());
    // The weights add up to 4, which gives the plain shares 25%, 25% and 50%.
    const UnitRecord components[] = {{"", "Flour", "1"}, {"", "Water", "1"}, {"", "Salt", "2"}};
    for (int i = 0; i < 24; ++i) {
      ASSERT_TRUE(m_file.Write(3 + i, i < 3 ? components[i] : UnitRecord{"", "", ""}).ok());
    }
  }

  // Declared before m_file so that it is destroyed after it: the data file closes before its
  // temporary file goes.
  testing_support::TempDataFile m_data;
  store::DataFile m_file;
};

// Gives the tests access to the sheet by row number, from 0 to 23. The controls of a row share an
// index, which ui::IndexedName joins to the base name: Text1 for the name, w1 for the weight and
// c1 for the percentage.
struct Sheet : ShownForm<tools::Percentage1> {
  explicit Sheet(store::DataFile& file) : ShownForm(file) {}

  QLineEdit* Name(int i) { return Named<QLineEdit>(ui::IndexedName("Text1", i)); }
  QLineEdit* Weight(int i) { return Named<QLineEdit>(ui::IndexedName("w1", i)); }
  QString Percentage(int i) { return Named<QLabel>(ui::IndexedName("c1", i))->text(); }
  QString Total() { return Named<QLabel>("w")->text(); }
  void Click(const char* button) { QTest::mouseClick(Named<QPushButton>(button), Qt::LeftButton); }
};

TEST_F(RecipeDataFile, OpensWithTheStoredRecipeAndItsPercentages) {
  Sheet sheet(m_file);
  // The file stores the line break as CR LF, while the text box reports a single LF.
  EXPECT_EQ(sheet.Named<QPlainTextEdit>("UnitTitle")->toPlainText(), "Bread\nDough");
  EXPECT_EQ(sheet.Named<QComboBox>("Combo1")->currentText(), "4");
  EXPECT_EQ(sheet.Name(2)->text(), "Salt");
  EXPECT_EQ(sheet.Total(), "4");
  EXPECT_EQ(sheet.Percentage(0), "25.0000%");
  EXPECT_EQ(sheet.Percentage(2), "50.0000%");
  // A row without a weight shows no percentage, not 0%.
  EXPECT_EQ(sheet.Percentage(3), "");
}

TEST_F(RecipeDataFile, LoadingRecomputesAfterEachWeightInTurn) {
  // The total reaches 0 only with the second weight, so the first keeps the percentage it
  // had while it stood alone.
  ASSERT_TRUE(m_file.Write(4, UnitRecord{"", "Water", "-1"}).ok());
  // Rows 1 and 2 are changed before the sheet opens, because it reads them while being built.
  // After row 0 the total is 1 and its share 100%; row 1 brings the total to 0, nothing can be
  // divided, and the 100% stays.
  ASSERT_TRUE(m_file.Write(5, UnitRecord{"", "Salt", ""}).ok());
  Sheet sheet(m_file);
  EXPECT_EQ(sheet.Total(), "0");
  EXPECT_EQ(sheet.Percentage(0), "100.0000%");
  EXPECT_EQ(sheet.Percentage(1), "");
  EXPECT_EQ(sheet.Percentage(2), "");
}

// Percentages are recomputed when a weight changes, using the decimals chosen at that moment.
// Clear works on the weights and their results, and leaves names, choice and file alone.
TEST_F(RecipeDataFile, EveryWeightChangeRecomputesWithTheChoiceAsItStands) {
  Sheet sheet(m_file);
  auto* decimals = sheet.Named<QComboBox>("Combo1");
  decimals->setEditText("0");
  EXPECT_EQ(sheet.Percentage(0), "25.0000%");  // a new choice alone changes nothing
  sheet.Type(sheet.Weight(0), "0");            // "10"
  // 10 + 1 + 2 = 13, so row 0 has 76.9% and row 2 has 15.4%, rounded to 77% and 15% with no
  // decimals.
  EXPECT_EQ(sheet.Total(), "13");
  EXPECT_EQ(sheet.Percentage(0), "77%");
  EXPECT_EQ(sheet.Percentage(2), "15%");

  // A total of 0 keeps the numeric rows' percentages.
  sheet.Weight(0)->setText("-3");
  EXPECT_EQ(sheet.Total(), "0");
  EXPECT_EQ(sheet.Percentage(0), "77%");

  sheet.Click("cmdClear");
  EXPECT_EQ(sheet.Weight(0)->text(), "");
  EXPECT_EQ(sheet.Percentage(0), "");
  EXPECT_EQ(sheet.Total(), "");
  EXPECT_EQ(sheet.Name(0)->text(), "Flour");
  EXPECT_EQ(decimals->currentText(), "0");
  // Clearing touches just the screen; the stored weight stays until a save.
  EXPECT_EQ(m_file.Read<UnitRecord>(3).record.Value, "1");
}

TEST_F(RecipeDataFile, EnterAndTabWalkTheWeightsAndTheDecimalsChoice) {
  Sheet sheet(m_file);
  sheet.Weight(0)->setFocus();
  QTest::keyClick(sheet.Weight(0), Qt::Key_Return);
  EXPECT_TRUE(sheet.Weight(1)->hasFocus());
  // Jumps to the last row, where Tab leaves the weights for the decimals box; Enter there leads
  // back to the first weight.
  sheet.Weight(23)->setFocus();
  QTest::keyClick(sheet.Weight(23), Qt::Key_Tab);
  auto* decimals = sheet.Named<QComboBox>("Combo1");
  ASSERT_TRUE(decimals->hasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_TRUE(sheet.Weight(0)->hasFocus());
  EXPECT_EQ(decimals->count(), 15);
}

TEST_F(RecipeDataFile, SaveKeepsTheRecipeAndCloseDropsWhatWasNotSaved) {
  {
    Sheet sheet(m_file);
    // Longer than the field on purpose: 36 of the 40 letters survive the save.
    sheet.Name(5)->setText(QString(40, 'n'));
    sheet.Weight(5)->setText("4");
    // Changes no percentage now, but is saved with the recipe and applies when the second sheet
    // loads.
    sheet.Named<QComboBox>("Combo1")->setEditText("1");
    sheet.Click("Command2");
    // Comes after the save, so closing has to drop it and the reopened sheet shows 1 again.
    sheet.Weight(0)->setText("99");
    sheet.Click("Command3");
  }
  Sheet again(m_file);
  EXPECT_EQ(again.Name(5)->text(), QString(36, 'n'));
  EXPECT_EQ(again.Weight(0)->text(), "1");
  // The saved weights are 1, 1, 2 and 4, so row 5 holds 4 of 8, shown with the one decimal that
  // was saved.
  EXPECT_EQ(again.Percentage(5), "50.0%");
  EXPECT_EQ(again.Named<QPlainTextEdit>("UnitTitle")->toPlainText(), "Bread\nDough");
  // The text box works with a lone LF, so the save has to turn it back into CR LF.
  EXPECT_EQ(m_file.Read<UnitRecord>(2).record.Name, "Bread\r\nDough");
}

TEST_F(RecipeDataFile, AFailedSaveSaysWhyAndKeepsTheSheetOpen) {
  Sheet sheet(m_file);
  sheet.Weight(0)->setText("7");
  // A copy of the whole file, to show at the end that the failed save changed none of it.
  const std::string before = m_data.Content();
  testing_support::MessageCatcher catcher;
  {
    // Lasts for the click alone, so the later checks run with a working disk.
    const testing_support::FullDisk full;
    sheet.Click("Command2");
  }
  ASSERT_EQ(catcher.titled.size(), 1);
  const QString message = catcher.titled[0];
  EXPECT_TRUE(message.startsWith("Verimund 98|The recipe could not be saved.")) << message.toStdString();
  EXPECT_TRUE(message.contains("No space left on device")) << message.toStdString();
  EXPECT_TRUE(sheet.form.isVisible());
  EXPECT_EQ(sheet.Weight(0)->text(), "7");
  EXPECT_EQ(m_data.Content(), before);
}

TEST_F(RecipeDataFile, CopiesTheRecipeAsShownForASpreadsheet) {
  Sheet sheet(m_file);
  sheet.Type(sheet.Weight(1), "5");  // "15": the copy takes the boxes as they are now
  // Emptied first, so that text left from before cannot pass for a copy.
  QGuiApplication::clipboard()->clear();
  // The title's line break becomes a space to keep it on one line, tabs separate the cells, and
  // empty rows are left out. The total is 1 + 15 + 2 = 18, so Flour has 1 / 18 = 5.5556%.
  const QString expected =
      "Bread Dough\n"
      "Flour\t1\t5.5556%\n"
      "Water\t15\t83.3333%\n"
      "Salt\t2\t11.1111%\n"
      "Total Weight\t18\n";
  QTest::keyClick(sheet.Weight(1), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);

  // The same from a box's context menu, after the box's own entries.
  QGuiApplication::clipboard()->clear();
  // Emits the signal a right click would cause; the menu opens without blocking, so the test can
  // go on and find it as the active popup.
  emit sheet.Name(0)->customContextMenuRequested(QPoint(2, 2));
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  ASSERT_GT(menu->actions().size(), 2);
  QAction* copy = menu->actions().back();
  EXPECT_EQ(copy->text(), "Copy Recipe");
  // Qt hands the caller a new menu here, so the unique_ptr has to delete it.
  const std::unique_ptr<QMenu> standard(sheet.Name(0)->createStandardContextMenu());
  EXPECT_EQ(menu->actions().front()->text(), standard->actions().front()->text());
  copy->trigger();
  // Triggering the action from code does not close the popup, so this does.
  menu->close();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
}

TEST_F(RecipeDataFile, ANameBoxLeadsToItsOwnWeightAndTheWeightsKeepTheirOrder) {
  Sheet sheet(m_file);
  // Typing a name and then its weight, as a user fills a new row.
  QTest::mouseClick(sheet.Name(4), Qt::LeftButton);
  QTest::keyClicks(sheet.Name(4), "Olive oil");
  QTest::keyClick(sheet.Name(4), Qt::Key_Return);
  // Sent to the focused widget without naming it: the text turns up in Weight(4) only if Enter led
  // there.
  QTest::keyClicks(QApplication::focusWidget(), "30");
  EXPECT_EQ(sheet.Weight(4)->text(), "30");
  EXPECT_EQ(sheet.Weight(0)->text(), "1");
  EXPECT_EQ(sheet.Total(), "34");

  struct Step {
    QWidget* from;
    Qt::Key key;
    QWidget* to;
  };
  auto* decimals = sheet.Named<QComboBox>("Combo1");
  // Name boxes stand outside the chain: Tab from a name goes to its own weight and Shift+Tab to
  // the weight before it, while the weights follow one another without stopping at names. Both
  // ends of the chain meet at the decimals box.
  const Step steps[] = {
      {sheet.Name(7), Qt::Key_Tab, sheet.Weight(7)},
      {sheet.Name(15), Qt::Key_Return, sheet.Weight(15)},
      {sheet.Name(7), Qt::Key_Backtab, sheet.Weight(6)},
      {sheet.Name(12), Qt::Key_Backtab, sheet.Weight(11)},
      {sheet.Name(0), Qt::Key_Backtab, decimals},
      {sheet.Weight(11), Qt::Key_Tab, sheet.Weight(12)},
      {sheet.Weight(12), Qt::Key_Backtab, sheet.Weight(11)},
      {sheet.Weight(23), Qt::Key_Tab, decimals},
      {sheet.Weight(0), Qt::Key_Backtab, decimals},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.from->objectName().toStdString() + " " +
                 QKeySequence(step.key).toString().toStdString());
    // A click sets the starting point afresh, so a step does not depend on where the last one
    // ended.
    QTest::mouseClick(step.from, Qt::LeftButton);
    ASSERT_TRUE(step.from->hasFocus());
    // Shift+Tab arrives as Key_Backtab with Shift held, so the modifier is sent along.
    QTest::keyClick(step.from, step.key, step.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    EXPECT_EQ(QApplication::focusWidget(), step.to);
  }
}

TEST_F(RecipeDataFile, CtrlEnterBreaksTheTitleWhereEnterMovesOn) {
  Sheet sheet(m_file);
  auto* title = sheet.Named<QPlainTextEdit>("UnitTitle");
  // In a QPlainTextEdit the viewport receives the mouse, not the outer widget.
  QTest::mouseClick(title->viewport(), Qt::LeftButton);
  title->moveCursor(QTextCursor::End);
  QTest::keyClicks(title, " rolls");
  QTest::keyClick(title, Qt::Key_Return, Qt::ControlModifier);
  // The keypad's Enter is a key of its own and has to break the line as well; the two breaks in a
  // row leave the empty line expected below.
  QTest::keyClick(title, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
  QTest::keyClicks(title, "x");
  EXPECT_EQ(title->toPlainText(), "Bread\nDough rolls\n\nx");
  QTest::keyClick(title, Qt::Key_Return);
  // Plain Enter must add nothing to the title, only move the focus away.
  EXPECT_EQ(title->toPlainText(), "Bread\nDough rolls\n\nx");
  EXPECT_FALSE(title->hasFocus());
}

TEST_F(RecipeDataFile, ScreenReadersHearWhatEachFieldIsAndWeightsFollowTheirNames) {
  Sheet sheet(m_file);
  QMap<QString, QString> expected{{"UnitTitle", "Sheet title"}, {"Combo1", "Display format"},
                                  {"cmdClear", "Clear"},        {"Command2", "Save"},
                                  {"Command3", "Close"},        {"Command4", "Close"}};
  const QString stored[] = {"Flour", "Water", "Salt"};
  for (int i = 0; i < 24; ++i) {
    expected.insert(ui::IndexedName("Text1", i), QString("Name of component %1").arg(i + 1));
    // A weight is announced by its component's name; a row without one falls back to its number,
    // counted from 1.
    expected.insert(ui::IndexedName("w1", i),
                    i < 3 ? "Weight of " + stored[i] : QString("Component %1 weight").arg(i + 1));
  }
  testing_support::ExpectAccessibleNames(sheet.form, expected);

  // Asks the accessibility interface again on each call, so it picks up names that changed after
  // the sheet opened.
  const auto heard = [&](int i) {
    return QAccessible::queryAccessibleInterface(sheet.Weight(i))->text(QAccessible::Name);
  };
  sheet.Type(sheet.Name(4), "Bread flour");
  EXPECT_EQ(heard(4), "Weight of Bread flour");
  sheet.Name(0)->selectAll();
  QTest::keyClick(sheet.Name(0), Qt::Key_Delete);
  EXPECT_EQ(heard(0), "Component 1 weight");
  // A name made up of spaces counts as no name, so the numbered form stays.
  sheet.Type(sheet.Name(0), "  ");
  EXPECT_EQ(heard(0), "Component 1 weight");
}

TEST_F(RecipeDataFile, ClearSaveAndCloseHaveKeysNamedInTheirTooltips) {
  {
    Sheet sheet(m_file);
    sheet.Type(sheet.Weight(3), "5");
    QTest::keyClick(sheet.Weight(3), Qt::Key_S, Qt::ControlModifier);
    // Row 3 is record 6, so this shows that the shortcut wrote to the file.
    EXPECT_EQ(m_file.Read<UnitRecord>(6).record.Value, "5");
    QTest::keyClick(sheet.Weight(3), Qt::Key_L, Qt::ControlModifier);
    // Ctrl+L comes after the save, so the file still holds the weights that vanish from the screen
    // here.
    EXPECT_EQ(sheet.Weight(0)->text(), "");
    EXPECT_EQ(sheet.Total(), "");
    EXPECT_EQ(sheet.Named<QPushButton>("cmdClear")->toolTip(), "Ctrl+L");
    EXPECT_EQ(sheet.Named<QPushButton>("Command2")->toolTip(), "Ctrl+S");
    EXPECT_EQ(sheet.Named<QPushButton>("Command3")->toolTip(), "Ctrl+W");
    // The key is named in the tooltip alone; the caption stays as it was.
    EXPECT_EQ(sheet.Named<QPushButton>("Command2")->text(), "Save");
    // Esc loses no edit: only the sheet's own keys close it.
    QTest::keyClick(sheet.Weight(0), Qt::Key_Escape);
    EXPECT_TRUE(sheet.form.isVisible());
    QTest::keyClick(sheet.Weight(0), Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(sheet.form.isVisible());
  }
  // Closing with Ctrl+W must not save the cleared boxes, so Flour still has its weight of 1.
  EXPECT_EQ(m_file.Read<UnitRecord>(3).record.Value, "1");
}

TEST_F(RecipeDataFile, AWeightOrPercentageTooWideForItsBoxShowsWholeInItsTooltip) {
  Sheet sheet(m_file);
  const QString wide = "123456789012345678901";
  sheet.Weight(0)->setText(wide);
  EXPECT_TRUE(ui::IsTextClipped(*sheet.Weight(0)));
  EXPECT_FALSE(ui::IsTextClipped(*sheet.Weight(1)));
  auto* percentage = sheet.Named<QLabel>(ui::IndexedName("c1", 0));
  // A new choice does not recompute by itself; the weight set on the next line makes the 14
  // decimals appear.
  sheet.Named<QComboBox>("Combo1")->setEditText("14");
  sheet.Weight(1)->setText("3");
  EXPECT_TRUE(ui::IsTextClipped(*percentage)) << percentage->text().toStdString();
  // Row 2's share is practically zero and has one digit before the point, against three in row 0's
  // 100%, so it still fits.
  EXPECT_FALSE(ui::IsTextClipped(*sheet.Named<QLabel>(ui::IndexedName("c1", 2))));
}

}  // namespace
