#include "tools/percentage1.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

#include "support/full_disk.h"
#include "support/message_catcher.h"
#include "support/shown_form.h"
#include "support/temp_data_file.h"
#include "ui/control_text.h"

namespace {

using testing_support::ShownForm;

using store::UnitRecord;

// A data file holding a recipe of three components.
class RecipeDataFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_file.Open(m_data.Path()).ok());
    ASSERT_TRUE(m_file.Write(2, UnitRecord{"", "Bread\r\nDough", "4"}).ok());
    const UnitRecord components[] = {{"", "Flour", "1"}, {"", "Water", "1"}, {"", "Salt", "2"}};
    for (int i = 0; i < 24; ++i) {
      ASSERT_TRUE(m_file.Write(3 + i, i < 3 ? components[i] : UnitRecord{"", "", ""}).ok());
    }
  }

  testing_support::TempDataFile m_data;
  store::DataFile m_file;
};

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
  EXPECT_EQ(sheet.Named<QPlainTextEdit>("UnitTitle")->toPlainText(), "Bread\nDough");
  EXPECT_EQ(sheet.Named<QComboBox>("Combo1")->currentText(), "4");
  EXPECT_EQ(sheet.Name(2)->text(), "Salt");
  EXPECT_EQ(sheet.Total(), "4");
  EXPECT_EQ(sheet.Percentage(0), "25.0000%");
  EXPECT_EQ(sheet.Percentage(2), "50.0000%");
  EXPECT_EQ(sheet.Percentage(3), "");
}

TEST_F(RecipeDataFile, LoadingRecomputesAfterEachWeightInTurn) {
  // The total reaches 0 only with the second weight, so the first keeps the percentage it
  // had while it stood alone.
  ASSERT_TRUE(m_file.Write(4, UnitRecord{"", "Water", "-1"}).ok());
  ASSERT_TRUE(m_file.Write(5, UnitRecord{"", "Salt", ""}).ok());
  Sheet sheet(m_file);
  EXPECT_EQ(sheet.Total(), "0");
  EXPECT_EQ(sheet.Percentage(0), "100.0000%");
  EXPECT_EQ(sheet.Percentage(1), "");
  EXPECT_EQ(sheet.Percentage(2), "");
}

TEST_F(RecipeDataFile, EveryWeightChangeRecomputesWithTheChoiceAsItStands) {
  Sheet sheet(m_file);
  auto* decimals = sheet.Named<QComboBox>("Combo1");
  decimals->setEditText("0");
  EXPECT_EQ(sheet.Percentage(0), "25.0000%");  // a new choice alone changes nothing
  sheet.Type(sheet.Weight(0), "0");            // "10"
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
  EXPECT_EQ(m_file.Read<UnitRecord>(3).record.Value, "1");
}

TEST_F(RecipeDataFile, EnterAndTabWalkTheWeightsAndTheDecimalsChoice) {
  Sheet sheet(m_file);
  sheet.Weight(0)->setFocus();
  QTest::keyClick(sheet.Weight(0), Qt::Key_Return);
  EXPECT_TRUE(sheet.Weight(1)->hasFocus());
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
    sheet.Name(5)->setText(QString(40, 'n'));
    sheet.Weight(5)->setText("4");
    sheet.Named<QComboBox>("Combo1")->setEditText("1");
    sheet.Click("Command2");
    sheet.Weight(0)->setText("99");
    sheet.Click("Command3");
  }
  Sheet again(m_file);
  EXPECT_EQ(again.Name(5)->text(), QString(36, 'n'));
  EXPECT_EQ(again.Weight(0)->text(), "1");
  EXPECT_EQ(again.Percentage(5), "50.0%");
  EXPECT_EQ(again.Named<QPlainTextEdit>("UnitTitle")->toPlainText(), "Bread\nDough");
  EXPECT_EQ(m_file.Read<UnitRecord>(2).record.Name, "Bread\r\nDough");
}

TEST_F(RecipeDataFile, AFailedSaveSaysWhyAndKeepsTheSheetOpen) {
  Sheet sheet(m_file);
  sheet.Weight(0)->setText("7");
  const std::string before = m_data.Content();
  testing_support::MessageCatcher catcher;
  {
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
  QGuiApplication::clipboard()->clear();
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
  emit sheet.Name(0)->customContextMenuRequested(QPoint(2, 2));
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  ASSERT_GT(menu->actions().size(), 2);
  QAction* copy = menu->actions().back();
  EXPECT_EQ(copy->text(), "Copy Recipe");
  const std::unique_ptr<QMenu> standard(sheet.Name(0)->createStandardContextMenu());
  EXPECT_EQ(menu->actions().front()->text(), standard->actions().front()->text());
  copy->trigger();
  menu->close();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
}

}  // namespace
