// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "store/data_file.h"
#include "store/records.h"

// The captions of the main window's toolbar as the data file holds them: the 8 group
// names in records 35 to 42 and the titles of the current group's 12 categories.
namespace app {

using GroupNames = std::array<std::string, store::kGroupCount>;
using CategoryTitles = std::array<std::string, store::kCategoriesPerGroup>;

// What start-up reads at once: records 1 to 42 and the titles of group 1, which end
// at record 601.
inline constexpr int kStartUpRecords = store::CategoryTitleRecord(store::CategoryNumber(1, 12));

// The 8 group names from a block already read that holds records 35 to 42. A name that
// cannot be read is empty and the reading goes on; the first failure is returned.
[[nodiscard]] store::Status LoadGroupNames(const store::RecordBlock& block, GroupNames& names);

// Stores the names in their records, keeping Mark and Value of each record as found,
// as one save (store::WriteRecords). A record that cannot be read first stops the
// save before anything is written.
[[nodiscard]] store::Status SaveGroupNames(store::DataFile& file, const GroupNames& names);

// Reads the titles of group `group`'s categories (1-8) with one read of the records
// from its first title to its last, each as LoadGroupNames reads a name.
[[nodiscard]] store::Status LoadCategoryTitles(const store::DataFile& file, int group,
                                               CategoryTitles& titles);
// The same from a block already read that holds the group's titles.
[[nodiscard]] store::Status LoadCategoryTitles(const store::RecordBlock& block, int group,
                                               CategoryTitles& titles);

}  // namespace app
