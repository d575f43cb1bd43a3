// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "store/records.h"

// The journal of a save: the old bytes of the records one save is about to overwrite,
// written beside the data file ("Vrmd98.vrm-journal") and made durable before the
// first record is touched. Playing it back puts the file as it was before the save.
//
//   0   8  "VRMDJRNL"
//   8   8  device of the data file   } which file the journal belongs to,
//  16   8  inode of the data file    } and how long it was
//  24   8  size of the data file     } before the save
//  32   4  n, the number of records
//  36 62n  n times: record number (int16), its 60 old bytes; numbers strictly rising
//  36+62n 4  CRC-32 of everything before it
//
// Integers are little-endian. A journal cut off while it was being written fails the
// length or the checksum, and the data file was not yet touched.
namespace store {

struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

struct Journal {
  struct Entry {
    RecordNumber number = 0;
    RecordBytes old{};
    bool operator==(const Entry&) const = default;
  };
  FileIdentity file;
  std::uint64_t sizeBefore = 0;
  std::vector<Entry> entries;
  bool operator==(const Journal&) const = default;

  // True when `file` and a data file of `currentSize` bytes can be the state some
  // moment of this save left: its size only grows, and only up to its last record.
  bool BelongsTo(const FileIdentity& identity, std::uint64_t currentSize) const;
};

// Writes the entries as given; a save gives them in rising order.
std::vector<std::uint8_t> EncodeJournal(const Journal& journal);
// Any bytes at all: a complete, well-formed journal, or nothing (cut off, damaged or
// not a journal). Safe on arbitrary input.
std::optional<Journal> DecodeJournal(std::span<const std::uint8_t> bytes);

inline constexpr std::size_t kJournalHeaderSize = 36;
inline constexpr std::size_t kJournalEntrySize = 2 + kRecordSize;
// The largest journal DecodeJournal accepts: one entry for every record number.
inline constexpr std::size_t kMaxJournalSize =
    kJournalHeaderSize + kHighestRecordNumber * kJournalEntrySize + 4;

}  // namespace store
