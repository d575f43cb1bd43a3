// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/record_writes.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <future>
#include <string>
#include <vector>

#include "store/system_calls.h"

namespace store {
namespace {

using Kind = Status::Kind;

std::string RecordsText(RecordNumber first, RecordNumber last) {
  return first == last ? "record " + std::to_string(first)
                       : "records " + std::to_string(first) + " to " + std::to_string(last);
}

// The images in rising record order, the later of two images of one record kept, as
// two writes in turn would leave it.
std::vector<RecordImage> InRecordOrder(std::span<const RecordImage> records) {
  std::vector<RecordImage> sorted(records.begin(), records.end());
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const RecordImage& a, const RecordImage& b) { return a.number < b.number; });
  std::vector<RecordImage> unique;
  unique.reserve(sorted.size());
  for (const RecordImage& image : sorted) {
    if (!unique.empty() && unique.back().number == image.number) {
      unique.back() = image;
    } else {
      unique.push_back(image);
    }
  }
  return unique;
}

// Runs of consecutive record numbers in items sorted by number.
template <typename Item>
std::vector<std::span<const Item>> Runs(std::span<const Item> items) {
  std::vector<std::span<const Item>> runs;
  std::size_t begin = 0;
  for (std::size_t i = 1; i <= items.size(); ++i) {
    if (i == items.size() || items[i].number != items[i - 1].number + 1) {
      runs.push_back(items.subspan(begin, i - begin));
      begin = i;
    }
  }
  return runs;
}

// A run's records as one stretch of bytes, `bytesOf` picking each record's 60 bytes.
template <typename Item, typename BytesOf>
std::vector<std::uint8_t> Joined(std::span<const Item> run, BytesOf bytesOf) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(run.size() * kRecordSize);
  for (const Item& item : run) {
    const RecordBytes& record = bytesOf(item);
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}

template <typename Item>
std::string RunText(std::span<const Item> run) {
  return RecordsText(run.front().number, run.back().number);
}

}  // namespace

Status WriteRecords(DataFile& file, std::span<const RecordImage> records) {
  if (!file.IsOpen()) {
    return DataFile::NotOpen();
  }
  for (const RecordImage& image : records) {
    if (Status valid = DataFile::CheckNumber(image.number); !valid) {
      return valid;
    }
  }
  if (records.empty()) {
    return Status::Ok();
  }
  if (Status settled = file.SettlePendingJournal(); !settled) {
    return settled;
  }
  std::uint64_t size = 0;
  if (Status named = file.CheckNamed(size); !named) {
    return named;
  }

  const std::vector<RecordImage> images = InRecordOrder(records);
  const std::vector<std::span<const RecordImage>> runs = Runs<RecordImage>(images);
  Journal journal{file.m_opened->identity, size, {}};
  journal.entries.reserve(images.size());
  for (const std::span<const RecordImage> run : runs) {
    std::vector<std::uint8_t> bytes(run.size() * kRecordSize);
    if (const int error = sys::ReadFully(file.m_fd, bytes, RecordOffset(run.front().number)); error != 0) {
      return Status::SystemFailure(Kind::Io, "cannot read " + RunText(run) + " before saving", error);
    }
    for (std::size_t i = 0; i < run.size(); ++i) {
      Journal::Entry& entry = journal.entries.emplace_back();
      entry.number = run[i].number;
      std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(i * kRecordSize), kRecordSize,
                  entry.old.begin());
    }
  }
  if (Status prepared = file.CreateJournal(journal); !prepared) {
    return prepared;
  }

  // One run, the usual case, is made durable by its own write; several share one flush.
  const bool oneRun = runs.size() == 1;
  Status saved = Status::Ok();
  for (const std::span<const RecordImage> run : runs) {
    const std::vector<std::uint8_t> bytes =
        Joined(run, [](const RecordImage& image) -> const RecordBytes& { return image.bytes; });
    if (const int error = sys::WriteFully(file.m_fd, bytes, RecordOffset(run.front().number), oneRun);
        error != 0) {
      saved = Status::SystemFailure(Kind::Io, "cannot write " + RunText(run), error);
      break;
    }
  }
  if (saved && !oneRun) {
    saved = file.Flush();
  }
  // Until the journal is gone a crash would still undo the save; failing to delete it
  // is a failure of the save.
  if (saved) {
    saved = file.RemoveJournal();
  }
  if (saved) {
    return saved;
  }

  Status restored = file.PlayBack(journal);
  if (restored) {
    restored = file.RemoveJournal();
  }
  if (!restored) {
    file.m_journalPending = true;
    return Status::Failure(Kind::JournalPending,
                           saved.message() + "; the records as they were could not be put back yet (" +
                               restored.message() + "); they will be, from " + file.JournalPath() +
                               ", before the next save or at the next start");
  }
  return saved;
}

namespace {

constexpr int kJournalOpenFlags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;

struct FoundJournal {
  int fd = -1;
  int error = 0;
};

FoundJournal LookForJournal(int folderFd, const std::string& name) {
  const int fd = sys::Open(folderFd, name.c_str(), kJournalOpenFlags);
  return {fd, fd < 0 ? errno : 0};
}

}  // namespace

Status RecoverJournal(DataFile& file) {
  if (!file.IsOpen()) {
    return DataFile::NotOpen();
  }
  // At start-up the folder is not open yet, and no journal is the usual case: one
  // failed open by path finds that out.
  const bool inFolder = file.m_folderFd >= 0;
  const FoundJournal found =
      LookForJournal(inFolder ? file.m_folderFd : AT_FDCWD,
                     inFolder ? file.JournalName() : DataFile::JournalNameOf(file.m_path));
  return file.RecoverFoundJournal(found.fd, found.error);
}

Opening OpenAndRecover(DataFile& file, const std::string& path) {
  std::future<FoundJournal> looking =
      std::async(std::launch::async, LookForJournal, AT_FDCWD, DataFile::JournalNameOf(path));
  Opening opening{file.Open(path), Status::Ok()};
  const FoundJournal found = looking.get();
  if (!opening.opened) {
    if (found.fd >= 0) {
      static_cast<void>(sys::Close(found.fd));
    }
    opening.recovered = DataFile::NotOpen();
    return opening;
  }
  opening.recovered = file.RecoverFoundJournal(found.fd, found.error);
  return opening;
}

Status DataFile::RecoverFoundJournal(int fd, int openError) {
  const std::string shownName = JournalPath();
  const auto pending = [&](const Status& cause) {
    m_journalPending = true;
    return Status::Failure(Kind::JournalPending,
                           cause.message() +
                               "; an earlier save could not be finished, and nothing is written to "
                               "the data file until its journal is played back");
  };
  if (fd < 0) {
    if (openError == ENOENT) {
      m_journalPending = false;
      return Status::Ok();
    }
    return pending(Status::SystemFailure(Kind::Io, "cannot open the journal " + shownName, openError));
  }
  std::vector<std::uint8_t> bytes;
  struct stat info {};
  int error = sys::Fstat(fd, &info) != 0 ? errno : 0;
  const bool regular = error == 0 && S_ISREG(info.st_mode);
  // Anything longer is no journal; reading one byte of it is enough to fail decoding.
  if (regular) {
    bytes.resize(std::min(static_cast<std::size_t>(info.st_size), kMaxJournalSize + 1));
    error = sys::ReadFully(fd, bytes, 0);
  }
  // Opened for reading only: its closing cannot lose anything.
  static_cast<void>(sys::Close(fd));
  if (error != 0) {
    return pending(Status::SystemFailure(Kind::Io, "cannot read the journal " + shownName, error));
  }
  if (!regular) {
    // Not ours to remove; the next save, which needs the name, says so.
    return Status::Failure(Kind::Io, shownName + " is not a regular file");
  }

  const std::optional<Journal> journal = DecodeJournal(bytes);
  bool ours = false;
  if (journal) {
    std::uint64_t size = 0;
    if (Status known = Identify(); !known) {
      return pending(known);
    }
    if (Status sized = SizeNow(size); !sized) {
      return pending(sized);
    }
    ours = journal->BelongsTo(m_opened->identity, size);
  }
  if (ours) {
    if (Status played = PlayBack(*journal); !played) {
      return pending(played);
    }
  }
  // A journal cut off while it was written came before any record was touched; one
  // that names another file must never be played into this one. Neither is of use.
  if (Status removed = RemoveJournal(); !removed) {
    return ours ? pending(removed) : removed;
  }
  m_journalPending = false;
  return Status::Ok();
}

Status DataFile::CreateJournal(const Journal& journal) {
  if (Status folder = OpenFolder(); !folder) {
    return Status::Failure(Kind::Io, "cannot prepare the save: " + folder.message());
  }
  const std::string name = JournalName();
  const std::string shownName = JournalPath();
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
  int fd = sys::Open(m_folderFd, name.c_str(), flags, m_opened->mode);
  if (fd < 0 && errno == EEXIST) {
    // Left by a run that ended in the middle of a save, before any RecoverJournal.
    if (Status settled = RecoverJournal(*this); !settled) {
      return settled;
    }
    fd = sys::Open(m_folderFd, name.c_str(), flags, m_opened->mode);
  }
  if (fd < 0) {
    return Status::SystemFailure(Kind::Io, "cannot create the journal " + shownName, errno);
  }
  int error = sys::WriteFully(fd, EncodeJournal(journal), 0, true);
  if (sys::Close(fd) != 0 && error == 0) {
    error = errno;
  }
  if (error == 0 && sys::Fsync(m_folderFd) != 0) {
    error = errno;
  }
  if (error != 0) {
    // No record was touched yet. A journal that stays would only put back what is
    // there, but it has to go before anything is written.
    if (sys::Unlink(m_folderFd, name.c_str()) != 0 && errno != ENOENT) {
      m_journalPending = true;
    }
    return Status::SystemFailure(Kind::Io, "cannot write the journal " + shownName, error);
  }
  return Status::Ok();
}

Status DataFile::RemoveJournal() {
  if (Status folder = OpenFolder(); !folder) {
    return folder;
  }
  if (sys::Unlink(m_folderFd, JournalName().c_str()) != 0 && errno != ENOENT) {
    return Status::SystemFailure(Kind::Io, "cannot delete the journal " + JournalPath(), errno);
  }
  // Were this flush lost, a power cut could bring the journal back and the next start
  // would put back the records as they were before: whole either way, so it is no
  // failure of the save.
  static_cast<void>(FlushFolder());
  return Status::Ok();
}

Status DataFile::PlayBack(const Journal& journal) {
  const std::uint64_t oldEnd = journal.sizeBefore;
  bool grew = false;
  for (const std::span<const Journal::Entry> run : Runs<Journal::Entry>(journal.entries)) {
    const auto begin = static_cast<std::uint64_t>(RecordOffset(run.front().number));
    if (begin >= oldEnd) {
      grew = true;
      continue;
    }
    std::vector<std::uint8_t> bytes =
        Joined(run, [](const Journal::Entry& entry) -> const RecordBytes& { return entry.old; });
    if (begin + bytes.size() > oldEnd) {
      grew = true;
      bytes.resize(oldEnd - begin);
    }
    if (const int error = sys::WriteFully(m_fd, bytes, static_cast<off_t>(begin), false); error != 0) {
      return Status::SystemFailure(Kind::Io, "cannot put back " + RunText(run), error);
    }
  }
  // Records the save wrote past the old end go again, to the very byte.
  if (grew && sys::Ftruncate(m_fd, static_cast<off_t>(oldEnd)) != 0) {
    return Status::SystemFailure(Kind::Io, "cannot cut the data file back to its size", errno);
  }
  return Flush();
}

}  // namespace store
