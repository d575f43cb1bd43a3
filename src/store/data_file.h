// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "store/journal.h"
#include "store/records.h"
#include "store/status.h"

namespace store {

// A record read from the file, or why it could not be read.
template <typename Record>
struct ReadResult {
  Record record{};
  Status status = Status::Ok();
  bool ok() const { return status.ok(); }
};

// Consecutive records read together by DataFile::ReadRecords, each readable as its own
// type exactly as DataFile::Read would give it, so a loader can take either:
//   const RecordBlock block = file.ReadRecords(CategoryTitleRecord(n), 1 + kUnitSlots);
//   const auto title = block.Read<UnitRecord>(CategoryTitleRecord(n));
class RecordBlock {
 public:
  int Count() const { return static_cast<int>(m_records.size()); }
  bool Holds(RecordNumber number) const { return number >= m_first && number - m_first < Count(); }

  // A number outside the block fails with BadRecord.
  template <typename Record>
  ReadResult<Record> Read(RecordNumber number) const {
    ReadResult<Record> result;
    result.status = StatusOf(number);
    if (result.ok()) {
      result.record = Decode<Record>(m_records[static_cast<std::size_t>(number - m_first)]);
    }
    return result;
  }

 private:
  friend class DataFile;
  Status StatusOf(RecordNumber number) const;

  RecordNumber m_first = 1;
  std::vector<RecordBytes> m_records;
  // Empty when the block was read at once; otherwise one per record, read alone.
  std::vector<Status> m_failures;
};

// The one open store of fixed 60-byte records. It stays open for the run; every read
// and write goes straight to the file, with nothing cached.
//
// Start-up:  OpenAndRecover (Open and RecoverJournal, record_writes.h), then the
//            signature test.
// Saves:     WriteRecords (record_writes.h) for several records, crash-safe through
//            a journal; Write then Flush for a single record.
// Every write first checks that the path still names the open file (StillNamesOpenFile)
// and refuses with Kind::Replaced when it does not.
class DataFile {
 public:
  enum class OpenFailure { None, Missing, CannotOpen };

  DataFile() = default;
  ~DataFile();
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;

  // Opens an existing file for reading and writing. It never creates one: a missing
  // file fails with Kind::Missing and nothing is left on disk; any other failure is
  // Kind::CannotOpen.
  Status Open(const std::string& path);
  // The kind of the last Open's failure; Open's status says the same.
  OpenFailure LastOpenFailure() const { return m_openFailure; }
  bool IsOpen() const { return m_fd >= 0; }
  const std::string& Path() const { return m_path; }
  // The journal of a save beside the file, as messages name it.
  std::string JournalPath() const { return m_folder + "/" + JournalName(); }

  // Bytes beyond the end of the file read as zero bytes, so a short file reads as
  // empty texts and zero integers. Fails only when the file is not open or the
  // system reports an error.
  template <typename Record>
  ReadResult<Record> Read(RecordNumber number) const {
    ReadResult<Record> result;
    RecordBytes bytes{};
    result.status = ReadBytes(number, bytes);
    if (result.ok()) {
      result.record = Decode<Record>(bytes);
    }
    return result;
  }

  // Records first .. first + count - 1 with one read of their block (a category's
  // title and slots are 1,980 bytes; records 1 to 42 are the first 2,520). Records past
  // the end read as zeros. Should the block read fail, each record is read alone, so
  // one that fails fails by itself and the caller reads on as record by record.
  // A range outside 1 .. 32767 fails every record with BadRecord.
  RecordBlock ReadRecords(RecordNumber first, int count) const;

  // One complete write of the whole record; writing past the end extends the file,
  // and the records in between read as zero bytes. Not durable until Flush.
  template <typename Record>
  Status Write(RecordNumber number, const Record& record) {
    return WriteBytes(number, Encode(record));
  }

  // Makes every write so far durable (fsync). Called at the end of each save.
  Status Flush();
  Status Close();

  // Ok while the file's path still names the open file (same device and inode);
  // Kind::Replaced once it was moved, replaced by another file or deleted, so that a
  // save never goes unseen into a file nobody will read again. Writes check it
  // themselves; a window may ask before it starts a save of its own.
  Status StillNamesOpenFile();

  // Removes the file at the held path, but only an empty regular file: a file with
  // content that failed the signature test may be a user's data, and a symbolic link
  // or a FIFO standing at the path is not ours to remove. Call after Close.
  Status DeleteIfEmpty();

  Status ReadBytes(RecordNumber number, RecordBytes& bytes) const;
  Status WriteBytes(RecordNumber number, const RecordBytes& bytes);

 private:
  friend Status WriteRecords(DataFile& file, std::span<const RecordImage> records);
  friend Status RecoverJournal(DataFile& file);
  friend struct Opening OpenAndRecover(DataFile& file, const std::string& path);

  struct Opened {
    FileIdentity identity;
    mode_t mode = 0600;
  };

  // The failures that reads, writes and saves share.
  static Status NotOpen();
  static Status CheckNumber(RecordNumber number);

  // The open file's identity and permissions, asked once: they never change.
  Status Identify();
  // The folder that holds the file, opened at the first need and kept for the run.
  Status OpenFolder();
  Status FlushFolder() const;
  // StillNamesOpenFile, giving the file's current size as well.
  Status CheckNamed(std::uint64_t& size);
  Status SizeNow(std::uint64_t& size) const;
  // A journal stands beside the file that must be played back before anything is written.
  Status SettlePendingJournal();

  // The journal stands beside the data file as "<name>-journal"; given the data file's
  // path, JournalNameOf gives the journal's.
  static std::string JournalNameOf(const std::string& dataFile) { return dataFile + "-journal"; }
  std::string JournalName() const { return JournalNameOf(m_name); }

  // The journal's work, in record_writes.cpp.
  Status CreateJournal(const Journal& journal);
  // RecoverJournal's work once the journal has been looked for: `fd` is it, opened
  // (and closed here), or -1 with `openError` saying why not (ENOENT: there is none).
  Status RecoverFoundJournal(int fd, int openError);
  Status RemoveJournal();
  Status PlayBack(const Journal& journal);

  int m_fd = -1;
  int m_folderFd = -1;
  std::string m_path;
  std::string m_folder;
  std::string m_name;
  std::optional<Opened> m_opened;
  bool m_journalPending = false;
  OpenFailure m_openFailure = OpenFailure::None;
};

}  // namespace store
