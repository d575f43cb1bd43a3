// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/toolbar_captions.h"

#include <span>
#include <vector>

#include "store/record_writes.h"

namespace app {
namespace {

// Reads the Name of each record into `names`, in order; see LoadGroupNames.
store::Status LoadNames(const store::RecordBlock& block, std::span<const store::RecordNumber> records,
                        std::span<std::string> names) {
  store::Status first = store::Status::Ok();
  for (std::size_t i = 0; i < records.size(); ++i) {
    auto read = block.Read<store::UnitRecord>(records[i]);
    if (!read.ok() && first.ok()) {
      first = read.status;
    }
    names[i] = std::move(read.record.Name);
  }
  return first;
}

std::array<store::RecordNumber, store::kGroupCount> GroupNameRecords() {
  std::array<store::RecordNumber, store::kGroupCount> records{};
  for (int g = 1; g <= store::kGroupCount; ++g) {
    records[static_cast<std::size_t>(g - 1)] = store::GroupNameRecord(g);
  }
  return records;
}

std::array<store::RecordNumber, store::kCategoriesPerGroup> CategoryTitleRecords(int group) {
  std::array<store::RecordNumber, store::kCategoriesPerGroup> records{};
  for (int k = 1; k <= store::kCategoriesPerGroup; ++k) {
    records[static_cast<std::size_t>(k - 1)] = store::CategoryTitleRecord(store::CategoryNumber(group, k));
  }
  return records;
}

}  // namespace

store::Status LoadGroupNames(const store::RecordBlock& block, GroupNames& names) {
  return LoadNames(block, GroupNameRecords(), names);
}

store::Status SaveGroupNames(store::DataFile& file, const GroupNames& names) {
  const store::RecordBlock block = file.ReadRecords(store::GroupNameRecord(1), store::kGroupCount);
  std::vector<store::RecordImage> images;
  images.reserve(names.size());
  const auto records = GroupNameRecords();
  for (std::size_t i = 0; i < records.size(); ++i) {
    auto read = block.Read<store::UnitRecord>(records[i]);
    if (!read.ok()) {
      return read.status;
    }
    read.record.Name = names[i];
    images.push_back({records[i], store::Encode(read.record)});
  }
  return store::WriteRecords(file, images);
}

store::Status LoadCategoryTitles(const store::RecordBlock& block, int group, CategoryTitles& titles) {
  return LoadNames(block, CategoryTitleRecords(group), titles);
}

store::Status LoadCategoryTitles(const store::DataFile& file, int group, CategoryTitles& titles) {
  const auto records = CategoryTitleRecords(group);
  return LoadCategoryTitles(file.ReadRecords(records.front(), records.back() - records.front() + 1), group,
                            titles);
}

}  // namespace app
