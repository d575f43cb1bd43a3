// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/journal.h"

#include <gtest/gtest.h>

#include <vector>

#include "store_fixture.h"

namespace {

using store::DecodeJournal;
using store::EncodeJournal;
using store::Journal;

Journal ThreeRecords() {
  return {{0x0803, 0x1234567890ULL},
          4980,
          {{51, store_testing::Version("old", 51)},
           {52, store_testing::Version("old", 52)},
           {90, store_testing::Version("old", 90)}}};
}

TEST(Journal, ReadsBackWhatWasWritten) {
  const Journal journal = ThreeRecords();
  const std::vector<std::uint8_t> bytes = EncodeJournal(journal);
  EXPECT_EQ(bytes.size(), store::kJournalHeaderSize + 3 * store::kJournalEntrySize + 4);
  EXPECT_EQ(DecodeJournal(bytes), journal);
}

// A journal cut off while it was written, or damaged anywhere, is no journal: playing
// it would write wrong bytes into the data file.
TEST(Journal, EveryCutAndEveryDamagedByteIsRefused) {
  const std::vector<std::uint8_t> bytes = EncodeJournal(ThreeRecords());
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    EXPECT_FALSE(DecodeJournal(std::span(bytes).first(length))) << "cut to " << length;
  }
  std::vector<std::uint8_t> longer = bytes;
  longer.push_back(0);
  EXPECT_FALSE(DecodeJournal(longer));
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::vector<std::uint8_t> damaged = bytes;
    damaged[i] ^= 0x10;
    EXPECT_FALSE(DecodeJournal(damaged)) << "byte " << i;
  }
}

// Well sealed but not what a save writes: record numbers must rise, from 1 on.
TEST(Journal, RecordNumbersMustRiseFromOne) {
  const struct {
    const char* what;
    std::vector<store::RecordNumber> numbers;
  } cases[] = {
      {"none", {}}, {"zero", {0, 1}}, {"negative", {-5}}, {"repeated", {51, 51}}, {"falling", {52, 51}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Journal journal = ThreeRecords();
    journal.entries.clear();
    for (const store::RecordNumber number : c.numbers) {
      journal.entries.push_back({number, {}});
    }
    EXPECT_FALSE(DecodeJournal(EncodeJournal(journal)));
  }
}

// Which data file states a save of the journal's records could have left.
TEST(Journal, BelongsOnlyToItsFileAtASizeTheSaveCouldLeave) {
  const Journal journal = ThreeRecords();  // before: 4980 bytes; the save reaches 90 * 60
  const store::FileIdentity same = journal.file;
  const struct {
    const char* what;
    store::FileIdentity file;
    std::uint64_t size;
    bool belongs;
  } cases[] = {
      {"as before", same, 4980, true},
      {"grown by the save", same, 90 * 60, true},
      {"shorter than before", same, 4979, false},
      {"longer than the save makes it", same, 90 * 60 + 1, false},
      {"another inode", {same.device, same.inode + 1}, 4980, false},
      {"another device", {same.device + 1, same.inode}, 4980, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(journal.BelongsTo(c.file, c.size), c.belongs) << c.what;
  }
}

}  // namespace
