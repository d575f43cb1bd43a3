// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/find_unit.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <vector>

#include "support/shown_form.h"
#include "support/temp_data_file.h"

namespace {

using converter::FoundUnit;
using store::UnitRecord;

// Furlong in Length (category 14, group 2) behind a hidden slot, so its row is not its
// slot; "Furnace hour" and "Square furlong" in group 1 match "fur" too.
class FindUnitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_file.Open(m_data.Path()).ok());
    Category(3, "Area", {{"1", "Square furlong", "1"}});
    Category(5, "Energy", {{"1", "Joule", "1"}, {"1", "Furnace hour", "2"}});
    Category(14, "Length",
             {{"1", "Metre", "1"}, {"0", "Furlong (hidden)", "1"}, {"1", "Furlong", "0.00497"}});
  }

  void Category(int category, const std::string& title, const std::vector<UnitRecord>& units) {
    ASSERT_TRUE(m_file.Write(store::CategoryTitleRecord(category), UnitRecord{"1", title, "4"}).ok());
    for (std::size_t s = 0; s < units.size(); ++s) {
      ASSERT_TRUE(m_file.Write(store::UnitSlotRecord(category, static_cast<int>(s)), units[s]).ok());
    }
  }

  testing_support::TempDataFile m_data;
  store::DataFile m_file;
};

struct Window : testing_support::ShownForm<converter::FindUnit> {
  explicit Window(const store::DataFile& file)
      : ShownForm(file), chosen(&form, &converter::FindUnit::UnitChosen) {}

  QLineEdit* Box() { return Named<QLineEdit>("Text1"); }
  QListView* List() { return Named<QListView>("List1"); }
  int CurrentRow() { return List()->currentIndex().row(); }
  QString CurrentLine() { return List()->currentIndex().data().toString(); }
  QString Status() { return Named<QLabel>("Label2")->text(); }
  QStringList Lines() {
    QStringList lines;
    for (int i = 0; i < List()->model()->rowCount(); ++i) {
      lines << List()->model()->index(i, 0).data().toString();
    }
    return lines;
  }
  FoundUnit Chosen(int i) { return chosen.at(i).at(0).value<FoundUnit>(); }

  QSignalSpy chosen;
};

TEST_F(FindUnitTest, ListsTheMatchesAtEachKeyWithWordStartsFirst) {
  Window window(m_file);
  EXPECT_EQ(window.Box()->accessibleName(), "Unit name to find");
  EXPECT_EQ(window.List()->accessibleName(), "Units found");
  EXPECT_TRUE(window.Box()->hasFocus());
  EXPECT_TRUE(window.Lines().isEmpty());

  QTest::keyClick(window.Box(), Qt::Key_F);
  EXPECT_EQ(window.Lines(), (QStringList{"Square furlong - Area (Group 1)", "Furnace hour - Energy (Group 1)",
                                         "Furlong - Length (Group 2)"}));
  QTest::keyClicks(window.Box(), "urlo");
  EXPECT_EQ(window.Lines(), (QStringList{"Square furlong - Area (Group 1)", "Furlong - Length (Group 2)"}));
  EXPECT_EQ(window.CurrentRow(), 0);
  EXPECT_EQ(window.Status(), "");

  QTest::keyClicks(window.Box(), "x");
  EXPECT_TRUE(window.Lines().isEmpty());
  EXPECT_EQ(window.Status(), "No unit's name contains \"furlox\".");
}

TEST_F(FindUnitTest, EnterOrADoubleClickAnnouncesTheCurrentUnitAndTheWindowStays) {
  Window window(m_file);
  window.Type(window.Box(), "FURL");
  QTest::keyClick(window.Box(), Qt::Key_Down);  // the arrows move in the list while typing
  QTest::keyClick(window.Box(), Qt::Key_Return);
  ASSERT_EQ(window.chosen.size(), 1);
  EXPECT_EQ(window.Chosen(0), (FoundUnit{"Furlong - Length (Group 2)", 14, 2, 1}));

  QTest::keyClick(window.Box(), Qt::Key_Up);
  QListView* list = window.List();
  const QPoint first = list->visualRect(list->model()->index(0, 0)).center();
  // A double click as the system sends it: a click, then the second press as a double click.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, first);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, first);
  ASSERT_EQ(window.chosen.size(), 2);
  QTest::keyClick(list, Qt::Key_Enter);
  ASSERT_EQ(window.chosen.size(), 3);
  EXPECT_EQ(window.Chosen(1).category, 3);
  EXPECT_EQ(window.Chosen(2).category, 3);
  EXPECT_TRUE(window.form.isVisible());

  window.form.SayConfiguring();
  EXPECT_TRUE(window.Status().contains("save or cancel it first"));
  QTest::keyClick(window.Box(), Qt::Key_Escape);
  EXPECT_FALSE(window.form.isVisible());
}

TEST_F(FindUnitTest, AReloadFindsUnitsAsTheFileNowHoldsThem) {
  Window window(m_file);
  window.Type(window.Box(), "fur");
  window.List()->setCurrentIndex(window.List()->model()->index(2, 0));
  ASSERT_EQ(window.CurrentLine(), "Furlong - Length (Group 2)");

  // An added unit lists before the current one, which stays current.
  ASSERT_TRUE(m_file.Write(store::UnitSlotRecord(5, 2), UnitRecord{"1", "Fur trade bale", "3"}).ok());
  window.form.Reload();
  EXPECT_EQ(window.CurrentRow(), 3);
  EXPECT_EQ(window.CurrentLine(), "Furlong - Length (Group 2)");
  EXPECT_TRUE(window.Lines().contains("Fur trade bale - Energy (Group 1)"));

  ASSERT_TRUE(m_file.Write(store::UnitSlotRecord(5, 1), UnitRecord{"1", "Kilowatt hour", "2"}).ok());
  window.form.Reload();
  EXPECT_FALSE(window.Lines().contains("Furnace hour - Energy (Group 1)"));
}

}  // namespace
