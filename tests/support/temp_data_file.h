// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "store/data_file.h"
#include "store/records.h"
#include "support/temp_folder.h"

namespace testing_support {

// A data file "Vrmd98.vrm" in a fresh folder: the signature, group names "Group g"
// (Mark "1", Value "kept") and titles "Title n" (Value "Default") for all 96
// categories. Every write it makes is checked, so a test never runs on a file that is
// not what it says.
class TempDataFile {
 public:
  TempDataFile() : m_path((m_folder.Path() / "Vrmd98.vrm").string()) {
    SetContent({});
    Write(store::kHeaderRecord, store::HeaderRecord{store::kSignature, {}});
    for (int g = 1; g <= store::kGroupCount; ++g) {
      Write(store::GroupNameRecord(g), store::UnitRecord{"1", "Group " + std::to_string(g), "kept"});
    }
    for (int n = 1; n <= store::kCategoryCount; ++n) {
      Write(store::CategoryTitleRecord(n), store::UnitRecord{"1", "Title " + std::to_string(n), "Default"});
    }
  }

  const std::string& Path() const { return m_path; }
  std::string Folder() const { return m_folder.Path().string(); }

  std::string Content() const { return FileContent(m_path); }
  void SetContent(std::string_view bytes) const { SetFileContent(m_path, bytes); }
  void Remove() const { std::filesystem::remove(m_path); }

  template <typename Record>
  Record Read(store::RecordNumber number) const {
    store::DataFile file;
    const store::Status opened = file.Open(m_path);
    EXPECT_TRUE(opened.ok()) << opened.message();
    const store::ReadResult<Record> read = file.Read<Record>(number);
    EXPECT_TRUE(read.ok()) << read.status.message();
    return read.record;
  }

  template <typename Record>
  void Write(store::RecordNumber number, const Record& record) const {
    store::DataFile file;
    const store::Status opened = file.Open(m_path);
    EXPECT_TRUE(opened.ok()) << opened.message();
    const store::Status written = file.Write(number, record);
    EXPECT_TRUE(written.ok()) << written.message();
  }

 private:
  TempFolder m_folder;
  std::string m_path;
};

}  // namespace testing_support
