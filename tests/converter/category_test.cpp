// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/category.h"

#include <gtest/gtest.h>

#include "support/failing_reads.h"
#include "support/file_size_limit.h"
#include "support/temp_data_file.h"

namespace converter {
namespace {

const format::Regional kUs = format::Regional::usEnglish();

TEST(Category, MarkGivesShownFlagAndCheckBox) {
  struct Case {
    const char* mark;
    bool shown;
    CheckState check;
  };
  const Case cases[] = {
      {"1", true, CheckState::Checked},   {"0", false, CheckState::Unchecked},
      {"", false, CheckState::Unchecked}, {"x", false, CheckState::Unchecked},
      {"2", true, CheckState::Greyed},    {"7", true, CheckState::Checked},
      {"-1", true, CheckState::Checked},  {"0.4", true, CheckState::Checked},
      {"1.9", true, CheckState::Greyed},  {"40000", true, CheckState::Checked},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Mark \"" << c.mark << '"');
    const store::UnitRecord slot{c.mark, "unit", "1"};
    EXPECT_EQ(IsShown(slot, kUs), c.shown);
    EXPECT_EQ(CheckStateOf(slot, kUs), c.check);
  }
}

TEST(Category, ShownSlotsMoveUpPastHiddenOnes) {
  struct Case {
    const char* what;
    std::vector<int> shownSlots;
  };
  const Case cases[] = {
      {"slot 5 hidden among 0-9", {0, 1, 2, 3, 4, 6, 7, 8, 9}},
      {"slots 3 and 7 only", {3, 7}},
      {"none", {}},
      {"the last slot only", {31}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CategorySlots slots;
    for (int s = 0; s < kRowCount; ++s) {
      slots[static_cast<std::size_t>(s)] = {"", "unit " + std::to_string(s), "2"};
    }
    for (const int s : c.shownSlots) {
      slots[static_cast<std::size_t>(s)].Mark = "1";
    }
    EXPECT_EQ(ShownSlots(slots, kUs), c.shownSlots);
  }
}

TEST(Category, LoadedColourMarksBaseUnitAndMissingFactor) {
  struct Case {
    const char* factor;
    TextColour colour;
  };
  const Case cases[] = {{"1", TextColour::Red},    {"1.0", TextColour::Red},     {"1E0", TextColour::Red},
                        {"10", TextColour::Black}, {"0.999", TextColour::Black}, {"", TextColour::Magenta},
                        {"abc", TextColour::Black}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factor);
    EXPECT_EQ(LoadedColour(c.factor, kUs), c.colour);
  }
}

TEST(Category, ButtonPositionOnlyWithinTheCurrentGroup) {
  struct Case {
    int category, group;
    std::optional<int> position;
  };
  // Group 1 while category 29 is open: the group names dialog's Cancel does that.
  const Case cases[] = {
      {29, 3, 5},           {1, 1, 1}, {12, 1, 12}, {96, 8, 12}, {13, 1, std::nullopt}, {29, 1, std::nullopt},
      {12, 2, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "category " << c.category << ", group " << c.group);
    EXPECT_EQ(CategoryButtonPosition(c.category, c.group), c.position);
  }
}

TEST(Category, FactorsAreStoredWithAPointAndShownInTheRegionalForm) {
  format::Regional german = kUs;
  german.decimalSeparator = ",";
  german.thousandsSeparator = ".";
  struct Case {
    const char* stored;
    const char* shownInGerman;
  };
  const Case roundTrips[] = {
      {"0.3048", "0,3048"},
      {"3.28083989501312", "3,28083989501312"},
      {"1.05700083402462E-16", "1,05700083402462E-16"},
      {"1", "1"},
      {"2997924580", "2997924580"},
      {"", ""},
      {"abc", "abc"},
      {"-2.5e+3", "-2,5e+3"},
  };
  for (const Case& c : roundTrips) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(FactorForDisplay(c.stored, german), c.shownInGerman);
    EXPECT_EQ(FactorForStorage(c.shownInGerman, german), c.stored);
    EXPECT_EQ(FactorForDisplay(c.stored, kUs), c.stored);
    EXPECT_EQ(FactorForStorage(c.stored, kUs), c.stored);
  }
  // What a German user types is stored in the portable form; other texts as typed.
  EXPECT_EQ(FactorForStorage(" 1.234,5 ", german), "1234.5");
  EXPECT_EQ(FactorForStorage("1,2,3", german), "1,2,3");
  EXPECT_EQ(FactorForStorage("1,000", kUs), "1,000");
  // The shipped "0.3048" reads as 0.3048 for a German user, not as 3048.
  EXPECT_EQ(format::ConvertToNumber(FactorForDisplay("0.3048", german), german), 0.3048);
  EXPECT_TRUE(IsBaseFactor(FactorForDisplay("1.0", german), german));
}

// Category 2 in a file of its own, held open.
class CategoryRecords : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_file.Open(m_data.Path()).ok()); }

  static CategorySlots Numbered() {
    CategorySlots units;
    for (int s = 0; s < kRowCount; ++s) {
      units[static_cast<std::size_t>(s)] = SlotRecord(CheckState::Checked, "unit " + std::to_string(s), "1");
    }
    return units;
  }

  testing_support::TempDataFile m_data;
  store::DataFile m_file;
};

TEST_F(CategoryRecords, SavedCategoryLoadsBackInItsOwnRecordsOnly) {
  ASSERT_TRUE(SaveCategory(m_file, 2, TitleRecord("Area", "Sci 2"), Numbered()).ok());
  store::UnitRecord title;
  CategorySlots units;
  ASSERT_TRUE(LoadCategory(m_file, 2, title, units).ok());
  EXPECT_EQ(title, (store::UnitRecord{"1", "Area", "Sci 2"}));
  EXPECT_EQ(units, Numbered());
  EXPECT_EQ(m_data.Read<store::UnitRecord>(store::UnitSlotRecord(2, 0)).Name, "unit 0");
  EXPECT_EQ(m_data.Read<store::UnitRecord>(151), (store::UnitRecord{"1", "Title 3", "Default"}));
  EXPECT_EQ(m_data.Read<store::UnitRecord>(100), store::UnitRecord{});
}

// Records past the end of the file read as empty: hidden slots.
TEST_F(CategoryRecords, SlotsPastTheEndOfTheFileLoadAsHidden) {
  ASSERT_TRUE(SaveCategory(m_file, 2, TitleRecord("Area", ""), Numbered()).ok());
  m_data.SetContent(m_data.Content().substr(0, store::UnitSlotRecord(2, 3) * store::kRecordSize));
  store::UnitRecord title;
  CategorySlots units;
  ASSERT_TRUE(LoadCategory(m_file, 2, title, units).ok());
  EXPECT_EQ(title.Name, "Area");
  EXPECT_EQ(units[3].Name, "unit 3");
  EXPECT_EQ(units[4], store::UnitRecord{});
  EXPECT_EQ(ShownSlots(units, kUs), (std::vector<int>{0, 1, 2, 3}));
}

// A title that cannot be read stays as it was; so does a slot, read as hidden, and the
// rest still load.
TEST_F(CategoryRecords, ARecordThatCannotBeReadLeavesTheRestLoaded) {
  ASSERT_TRUE(SaveCategory(m_file, 2, TitleRecord("Area", "Sci 2"), Numbered()).ok());
  store::UnitRecord title{"1", "as it was", ""};
  CategorySlots units;
  {
    const testing_support::FailingFirstReads failing;
    EXPECT_EQ(LoadCategory(m_file, 2, title, units).kind(), store::Status::Kind::Io);
  }
  EXPECT_EQ(title.Name, "as it was");
  EXPECT_EQ(units, Numbered());
  {
    const testing_support::FailingFirstReads failing;
    EXPECT_EQ(LoadCategorySlots(m_file, 2, units).kind(), store::Status::Kind::Io);
  }
  EXPECT_EQ(units[0], store::UnitRecord{});
  EXPECT_EQ(units[1].Name, "unit 1");
  EXPECT_EQ(units[31].Name, "unit 31");
}

// A save the disk cannot take fails whole: title and slots on disk stay as they were.
TEST_F(CategoryRecords, AFailedSaveLeavesTheCategoryAsItWas) {
  const CategorySlots before = [this] {
    CategorySlots units;
    EXPECT_TRUE(LoadCategorySlots(m_file, 2, units).ok());
    return units;
  }();
  store::Status saved = store::Status::Ok();
  {
    // The file ends before slot 10 can be written.
    const testing_support::FileSizeLimit limit(static_cast<std::uint64_t>(store::UnitSlotRecord(2, 10) - 1) *
                                               store::kRecordSize);
    saved = SaveCategory(m_file, 2, TitleRecord("Area", ""), Numbered());
  }
  ASSERT_FALSE(saved.ok());
  EXPECT_NE(saved.message().find("File too large"), std::string::npos) << saved.message();
  CategorySlots after;
  ASSERT_TRUE(LoadCategorySlots(m_file, 2, after).ok());
  for (int s = 0; s < kRowCount; ++s) {
    EXPECT_EQ(after[static_cast<std::size_t>(s)], before[static_cast<std::size_t>(s)]) << "slot " << s;
  }
}

}  // namespace
}  // namespace converter
