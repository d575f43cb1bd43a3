// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/toolbar_captions.h"

#include <gtest/gtest.h>

#include "support/failing_reads.h"
#include "support/file_size_limit.h"
#include "support/temp_data_file.h"

namespace {

using testing_support::TempDataFile;

// The group names from a block of their own 8 records.
store::Status LoadGroupNames(const store::DataFile& file, app::GroupNames& names) {
  return app::LoadGroupNames(file.ReadRecords(store::GroupNameRecord(1), store::kGroupCount), names);
}

TEST(ToolbarCaptions, GroupNamesAndTitlesLoadTrimmedAndEmptyPastTheEnd) {
  TempDataFile data;
  data.Write(store::GroupNameRecord(2), store::UnitRecord{"", "  Metric  ", ""});
  data.SetContent(data.Content().substr(0, store::CategoryTitleRecord(14) * store::kRecordSize));
  store::DataFile file;
  ASSERT_TRUE(file.Open(data.Path()).ok());
  app::GroupNames names;
  ASSERT_TRUE(LoadGroupNames(file, names).ok());
  EXPECT_EQ(names[0], "Group 1");
  EXPECT_EQ(names[1], "Metric");
  app::CategoryTitles titles;
  ASSERT_TRUE(app::LoadCategoryTitles(file, 2, titles).ok());
  EXPECT_EQ(titles[0], "Title 13");
  EXPECT_EQ(titles[1], "Title 14");
  EXPECT_EQ(titles[2], "");
}

// A caption that cannot be read shows empty; the others still load.
TEST(ToolbarCaptions, ACaptionThatCannotBeReadIsEmptyAndTheOthersLoad) {
  TempDataFile data;
  store::DataFile file;
  ASSERT_TRUE(file.Open(data.Path()).ok());
  app::GroupNames names;
  names.fill("stale");
  app::CategoryTitles titles;
  titles.fill("stale");
  store::Status namesRead = store::Status::Ok();
  store::Status titlesRead = store::Status::Ok();
  {
    const testing_support::FailingFirstReads failing;
    namesRead = LoadGroupNames(file, names);
  }
  {
    const testing_support::FailingFirstReads failing;
    titlesRead = app::LoadCategoryTitles(file, 3, titles);
  }
  EXPECT_EQ(namesRead.kind(), store::Status::Kind::Io);
  EXPECT_EQ(names[0], "");
  EXPECT_EQ(names[1], "Group 2");
  EXPECT_EQ(names[7], "Group 8");
  EXPECT_EQ(titlesRead.kind(), store::Status::Kind::Io);
  EXPECT_EQ(titles[0], "");
  EXPECT_EQ(titles[1], "Title 26");
  EXPECT_EQ(titles[11], "Title 36");
}

TEST(ToolbarCaptions, SavingNamesKeepsTheRestOfEachRecordAndCutsTheName) {
  TempDataFile data;
  store::DataFile file;
  ASSERT_TRUE(file.Open(data.Path()).ok());
  app::GroupNames names;
  for (std::size_t g = 0; g < names.size(); ++g) {
    names[g] = "Renamed " + std::to_string(g + 1);
  }
  names[7] = std::string(40, 'n');
  ASSERT_TRUE(app::SaveGroupNames(file, names).ok());
  EXPECT_EQ(data.Read<store::UnitRecord>(35), (store::UnitRecord{"1", "Renamed 1", "kept"}));
  EXPECT_EQ(data.Read<store::UnitRecord>(42), (store::UnitRecord{"1", std::string(36, 'n'), "kept"}));
}

// A save the disk cannot take fails whole: every name on disk stays as it was.
TEST(ToolbarCaptions, AFailedSaveOfTheNamesLeavesThemAsTheyWere) {
  TempDataFile data;
  store::DataFile file;
  ASSERT_TRUE(file.Open(data.Path()).ok());
  app::GroupNames names;
  names.fill("Renamed");
  store::Status saved = store::Status::Ok();
  {
    const testing_support::FileSizeLimit limit(37 * store::kRecordSize);  // the disk fills at record 38
    saved = app::SaveGroupNames(file, names);
  }
  ASSERT_FALSE(saved.ok());
  EXPECT_NE(saved.message().find("File too large"), std::string::npos) << saved.message();
  for (int g = 1; g <= 8; ++g) {
    EXPECT_EQ(data.Read<store::UnitRecord>(store::GroupNameRecord(g)).Name, "Group " + std::to_string(g));
  }
}

}  // namespace
