// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "store/system_calls.h"

namespace store {
namespace {

using Kind = Status::Kind;

// ReadRecords fills a whole vector through a span that starts at its first record, which works
// only if the records lie without gaps.
static_assert(sizeof(RecordBytes) == kRecordSize, "a block of records is read as one run of bytes");

}  // namespace

Status DataFile::NotOpen() { return Status::Failure(Kind::NotOpen, "the data file is not open"); }

Status DataFile::CheckNumber(RecordNumber number) {
  if (number < 1) {
    return Status::Failure(Kind::BadRecord, "record number " + std::to_string(number) + " is not a record");
  }
  return Status::Ok();
}

// An empty m_failures stands for success of the whole block. Otherwise it runs parallel to the
// records, and the same offset from m_first picks the entry.
Status RecordBlock::StatusOf(RecordNumber number) const {
  if (!Holds(number)) {
    return Status::Failure(Kind::BadRecord, "record " + std::to_string(number) + " was not read");
  }
  return m_failures.empty() ? Status::Ok() : m_failures[static_cast<std::size_t>(number - m_first)];
}

// Nobody is left to hear of a failure to close.
DataFile::~DataFile() { static_cast<void>(Close()); }

Status DataFile::Open(const std::string& path) {
  // The file open before, if any, is done with; how its closing went does not concern this one.
  static_cast<void>(Close());
  m_path = path;
  const std::size_t slash = path.rfind('/');
  // "/a/b/x.vrm" gives the folder "/a/b", "/x.vrm" gives "/" and a bare "x.vrm" gives ".", so the
  // journal's folder can be opened in each case.
  m_folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  m_name = slash == std::string::npos ? path : path.substr(slash + 1);
  m_fd = sys::Open(AT_FDCWD, path.c_str(), O_RDWR | O_CLOEXEC);
  if (m_fd < 0) {
    // errno is copied at once, since building the message below may change it.
    const int error = errno;
    const bool missing = error == ENOENT;
    m_openFailure = missing ? OpenFailure::Missing : OpenFailure::CannotOpen;
    return Status::SystemFailure(missing ? Kind::Missing : Kind::CannotOpen, "cannot open " + path, error);
  }
  m_openFailure = OpenFailure::None;
  return Status::Ok();
}

Status DataFile::ReadBytes(RecordNumber number, RecordBytes& bytes) const {
  // Zeroed before the checks, so an early return leaves no old contents in the caller's buffer.
  bytes.fill(0);
  if (!IsOpen()) {
    return NotOpen();
  }
  if (Status valid = CheckNumber(number); !valid) {
    return valid;
  }
  if (const int error = sys::ReadFully(m_fd, bytes, RecordOffset(number)); error != 0) {
    return Status::SystemFailure(Kind::Io, "cannot read record " + std::to_string(number), error);
  }
  return Status::Ok();
}

RecordBlock DataFile::ReadRecords(RecordNumber first, int count) const {
  RecordBlock block;
  block.m_first = first;
  // The sum is the last record's number: with a highest number of 32767, first 32767 with count 1
  // passes and count 2 does not. The empty block returned holds no number, so each Read from it
  // fails with BadRecord.
  if (first < 1 || count < 0 || first - 1 + count > kHighestRecordNumber) {
    return block;
  }
  block.m_records.resize(static_cast<std::size_t>(count));
  if (!IsOpen()) {
    // The records are sized first so that Holds accepts their numbers and StatusOf reports NotOpen
    // rather than BadRecord.
    block.m_failures.assign(block.m_records.size(), NotOpen());
    return block;
  }
  // front() below must not be called on an empty vector.
  if (count == 0) {
    return block;
  }
  const std::span<std::uint8_t> bytes(block.m_records.front().data(), block.m_records.size() * kRecordSize);
  if (sys::ReadFully(m_fd, bytes, RecordOffset(first)) == 0) {
    return block;
  }
  // Read alone, one unreadable record fails by itself and the rest still arrive.
  block.m_failures.reserve(block.m_records.size());
  for (int i = 0; i < count; ++i) {
    block.m_failures.push_back(
        ReadBytes(static_cast<RecordNumber>(first + i), block.m_records[static_cast<std::size_t>(i)]));
  }
  return block;
}

Status DataFile::WriteBytes(RecordNumber number, const RecordBytes& bytes) {
  if (!IsOpen()) {
    return NotOpen();
  }
  if (Status valid = CheckNumber(number); !valid) {
    return valid;
  }
  // A pending journal has to be played back before this write; played back later, it could put old
  // bytes over the new record.
  if (Status settled = SettlePendingJournal(); !settled) {
    return settled;
  }
  // CheckNamed gives the size as well, which only a journaled save needs; here it is dropped.
  std::uint64_t size = 0;
  if (Status named = CheckNamed(size); !named) {
    return named;
  }
  if (const int error = sys::WriteFully(m_fd, bytes, RecordOffset(number), false); error != 0) {
    return Status::SystemFailure(Kind::Io, "cannot write record " + std::to_string(number), error);
  }
  return Status::Ok();
}

Status DataFile::Flush() {
  if (!IsOpen()) {
    return NotOpen();
  }
  if (sys::Fsync(m_fd) != 0) {
    return Status::SystemFailure(Kind::Io, "cannot save the data file", errno);
  }
  return Status::Ok();
}

// Resets what belongs to the open file, so the next Open starts with no identity, folder or
// pending journal of the last one. m_path is kept, because DeleteIfEmpty uses it after closing.
// Closing twice is harmless and gives Ok.
Status DataFile::Close() {
  if (m_folderFd >= 0) {
    // Opened for reading only: its closing cannot lose anything.
    static_cast<void>(sys::Close(m_folderFd));
    m_folderFd = -1;
  }
  m_opened.reset();
  m_journalPending = false;
  if (!IsOpen()) {
    return Status::Ok();
  }
  // m_fd is cleared before the call, so even a failed close leaves the object closed and the
  // descriptor number, which the system may hand out again, is not closed a second time.
  const int fd = m_fd;
  m_fd = -1;
  if (sys::Close(fd) != 0) {
    return Status::SystemFailure(Kind::Io, "cannot close " + m_path, errno);
  }
  return Status::Ok();
}

Status DataFile::StillNamesOpenFile() {
  std::uint64_t size = 0;
  return CheckNamed(size);
}

Status DataFile::DeleteIfEmpty() {
  struct stat info {};
  // The link itself is examined, not its target, so a symbolic link fails the regular file test
  // below. A file that is already gone counts as success.
  if (sys::Fstatat(AT_FDCWD, m_path.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
    return errno == ENOENT ? Status::Ok()
                           : Status::SystemFailure(Kind::Io, "cannot examine " + m_path, errno);
  }
  if (!S_ISREG(info.st_mode)) {
    return Status::Failure(Kind::Kept, m_path + " is not a regular file and is kept");
  }
  if (info.st_size != 0) {
    return Status::Failure(Kind::Kept, m_path + " holds data and is kept");
  }
  if (sys::Unlink(AT_FDCWD, m_path.c_str()) != 0) {
    return Status::SystemFailure(Kind::Io, "cannot delete " + m_path, errno);
  }
  return Status::Ok();
}

// Asks the open descriptor, not the path, so the answer holds even if the path names something
// else by now. It is kept in m_opened until Close.
Status DataFile::Identify() {
  if (m_opened) {
    return Status::Ok();
  }
  struct stat info {};
  if (sys::Fstat(m_fd, &info) != 0) {
    return Status::SystemFailure(Kind::Io, "cannot examine " + m_path, errno);
  }
  // The mask keeps the permission bits alone; CreateJournal gives the journal the same ones.
  m_opened = Opened{{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)},
                    static_cast<mode_t>(info.st_mode & 0777)};
  return Status::Ok();
}

Status DataFile::SizeNow(std::uint64_t& size) const {
  struct stat info {};
  if (sys::Fstat(m_fd, &info) != 0) {
    return Status::SystemFailure(Kind::Io, "cannot examine " + m_path, errno);
  }
  size = static_cast<std::uint64_t>(info.st_size);
  return Status::Ok();
}

// Compares the device and inode that the path leads to now with those of the open file. `size` is
// set only when they match, so callers must check the status before using it.
Status DataFile::CheckNamed(std::uint64_t& size) {
  if (!IsOpen()) {
    return NotOpen();
  }
  if (Status known = Identify(); !known) {
    return known;
  }
  struct stat info {};
  // Flags of 0 follow symbolic links, as Open did, so a data file reached through a link still
  // matches.
  if (sys::Fstatat(AT_FDCWD, m_path.c_str(), &info, 0) != 0) {
    // A missing file or folder falls through to Replaced. Other errors do not tell whether the
    // file is still there, so they are reported as Io.
    if (errno != ENOENT && errno != ENOTDIR) {
      return Status::SystemFailure(Kind::Io, "cannot examine " + m_path, errno);
    }
  } else if (FileIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)} ==
             m_opened->identity) {
    size = static_cast<std::uint64_t>(info.st_size);
    return Status::Ok();
  }
  return Status::Failure(Kind::Replaced,
                         "the data file " + m_path + " was moved, replaced or deleted while the program ran");
}

Status DataFile::OpenFolder() {
  if (m_folderFd >= 0) {
    return Status::Ok();
  }
  // This descriptor serves both to reach the journal by its bare name and to fsync the folder,
  // which makes the journal's creation or removal durable.
  m_folderFd = sys::Open(AT_FDCWD, m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (m_folderFd < 0) {
    return Status::SystemFailure(Kind::Io, "cannot open the folder " + m_folder, errno);
  }
  return Status::Ok();
}

// OpenFolder must have succeeded before, as m_folderFd is used unchecked.
Status DataFile::FlushFolder() const {
  if (sys::Fsync(m_folderFd) != 0) {
    return Status::SystemFailure(Kind::Io, "cannot save the folder " + m_folder, errno);
  }
  return Status::Ok();
}

// RecoverJournal clears m_journalPending on success; on failure the flag can stay set, and the
// next write tries again.
Status DataFile::SettlePendingJournal() { return m_journalPending ? RecoverJournal(*this) : Status::Ok(); }

}  // namespace store
