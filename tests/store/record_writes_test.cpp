// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/record_writes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <optional>

#include "store/journal.h"
#include "store/system_calls.h"
#include "store_fixture.h"
#include "support/file_size_limit.h"

namespace {

namespace fs = std::filesystem;
using store::DataFile;
using store::FaultSeam;
using store::ScopedFaultSeam;
using store::Status;
using store::SystemCall;
using store_testing::NewImages;
using store_testing::OldFile;
using store_testing::Text;
using store_testing::Version;
using Kind = Status::Kind;

// A file of 100 records; the save is a category's title and 32 slots, records 51 to 83.
constexpr int kFileRecords = 100;
constexpr int kFirst = 51;
constexpr int kCount = 33;

std::string WithNew(std::string bytes, int first, int count) {
  for (int n = first; n < first + count; ++n) {
    bytes.replace(static_cast<std::size_t>(n - 1) * 60, 60, Text(Version("new", n)));
  }
  return bytes;
}

enum class State { Old, New, Mixed };

std::ostream& operator<<(std::ostream& out, State state) {
  return out << (state == State::Old ? "old" : state == State::New ? "new" : "mixed");
}

State StateOf(const std::string& bytes) {
  if (bytes == OldFile(kFileRecords)) {
    return State::Old;
  }
  return bytes == WithNew(OldFile(kFileRecords), kFirst, kCount) ? State::New : State::Mixed;
}

store::FileIdentity IdentityOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0);
  return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

class RecordWritesTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void Reset() const {
    fs::remove(m_folder.JournalPath());
    m_folder.Write(OldFile(kFileRecords));
  }

  static Status Save(DataFile& file) {
    const auto images = NewImages(kFirst, kCount);
    return store::WriteRecords(file, images);
  }
  State OnDisk() const { return StateOf(m_folder.Read()); }
  bool JournalExists() const { return fs::exists(fs::symlink_status(m_folder.JournalPath())); }

  // The file as the next start finds it: opened and its journal played back.
  State AfterStart() const {
    DataFile file;
    const store::Opening opening = store::OpenAndRecover(file, m_folder.Path());
    EXPECT_TRUE(opening.opened.ok()) << opening.opened.message();
    EXPECT_TRUE(opening.recovered.ok()) << opening.recovered.message();
    EXPECT_FALSE(JournalExists());
    return OnDisk();
  }

  // A save of a freshly opened file in a child process, with `seam` installed for it.
  // Gives the child's exit code: the seam's exitCode when the seam ended it, else 0 for
  // a save that went through and 1 for one that failed.
  int SaveInChild(FaultSeam seam) const {
    return store_testing::RunInChild([&] {
      DataFile file;
      if (!file.Open(m_folder.Path()).ok()) {
        return 2;
      }
      ScopedFaultSeam installed(seam);
      return Save(file).ok() ? 0 : 1;
    });
  }

  // How many calls (of one kind, if given) a save of a freshly opened file makes.
  long CallsOfASave(std::optional<SystemCall> only = std::nullopt) const {
    DataFile file;
    EXPECT_TRUE(file.Open(m_folder.Path()).ok());
    FaultSeam seam{.only = only};
    {
      ScopedFaultSeam counting(seam);
      EXPECT_TRUE(Save(file).ok());
    }
    Reset();
    return seam.numbered;
  }

  store_testing::StoreFolder m_folder;
};

TEST_F(RecordWritesTest, ASaveWritesEachRunOnceAndLeavesNoJournal) {
  const auto image = [](int number, const char* state) {
    return store::RecordImage{static_cast<store::RecordNumber>(number), Version(state, number)};
  };
  const struct {
    const char* what;
    std::vector<store::RecordImage> images;
    std::string after;
    long dataWrites;
  } cases[] = {
      {"a category", NewImages(kFirst, kCount), WithNew(OldFile(kFileRecords), kFirst, kCount), 1},
      {"two runs, given out of order",
       {image(53, "new"), image(35, "new"), image(52, "new"), image(36, "new")},
       WithNew(WithNew(OldFile(kFileRecords), 35, 2), 52, 2),
       2},
      {"one record twice: the later wins",
       {image(7, "old"), image(7, "new")},
       WithNew(OldFile(kFileRecords), 7, 1),
       1},
      {"past the end", NewImages(99, 4), WithNew(OldFile(kFileRecords) + std::string(120, '\0'), 99, 4), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    DataFile file;
    ASSERT_TRUE(file.Open(m_folder.Path()).ok());
    FaultSeam seam;
    Status saved = Status::Ok();
    {
      ScopedFaultSeam counting(seam);
      saved = store::WriteRecords(file, c.images);
    }
    ASSERT_TRUE(saved.ok()) << saved.message();
    EXPECT_EQ(m_folder.Read(), c.after);
    EXPECT_FALSE(JournalExists());
    EXPECT_EQ(seam.Calls(SystemCall::Write), 1 + c.dataWrites);  // the journal in one write
  }
}

// The process ends at each call of a save in turn, as a crash or a kill would end it,
// and right after each write that the disk took only in part, so that one record is
// torn: the next start finds the records wholly as they were, or wholly saved.
TEST_F(RecordWritesTest, ACrashAtAnyCallLeavesTheRecordsWhollyOldOrWhollyNew) {
  const struct {
    const char* what;
    std::optional<SystemCall> only;
    bool cutShort;
  } cases[] = {
      {"ended at call", std::nullopt, false},
      {"ended after a short write, write", SystemCall::Write, true},
  };
  for (const auto& c : cases) {
    const long calls = CallsOfASave(c.only);
    State previous = State::Old;
    for (long k = 1; k <= calls + 1; ++k) {
      SCOPED_TRACE(std::string(c.what) + " " + std::to_string(k) + " of " + std::to_string(calls));
      Reset();
      FaultSeam seam{.exitAt = c.cutShort ? k + 1 : k, .only = c.only};
      if (c.cutShort) {
        seam.shortenAt = k;
        seam.shortBytes = 70;
      }
      ASSERT_EQ(SaveInChild(seam), k <= calls ? FaultSeam{}.exitCode : 0);

      const State after = AfterStart();
      EXPECT_NE(after, State::Mixed);
      if (k == 1) {
        EXPECT_EQ(after, State::Old);
      }
      if (previous == State::Old) {
        previous = after;
      } else {
        EXPECT_EQ(after, State::New) << "a save, once made, is not undone by a later crash";
      }
    }
    EXPECT_EQ(previous, State::New);
  }
}

// A call that fails, once or from then on: the save reports the failure and the
// records are as they were (at once, or after the next start when even putting them
// back failed). A later save in the same run then goes through.
TEST_F(RecordWritesTest, AFailureAtAnyCallLeavesTheOldRecordsAndSaysSo) {
  const struct {
    const char* what;
    int error;
    std::optional<SystemCall> only;
    long count;
  } cases[] = {
      {"EIO once", EIO, std::nullopt, 1},
      {"ENOSPC on a write", ENOSPC, SystemCall::Write, 1},
      {"EIO from then on", EIO, std::nullopt, 1000},
      {"ENOSPC on every write from then on", ENOSPC, SystemCall::Write, 1000},
  };
  for (const auto& c : cases) {
    const long calls = CallsOfASave(c.only);
    for (long k = 1; k <= calls; ++k) {
      SCOPED_TRACE(std::string(c.what) + " at call " + std::to_string(k) + " of " + std::to_string(calls));
      Reset();
      DataFile file;
      ASSERT_TRUE(file.Open(m_folder.Path()).ok());
      FaultSeam seam{.failFrom = k, .failCount = c.count, .failErrno = c.error, .only = c.only};
      Status saved = Status::Ok();
      {
        ScopedFaultSeam failing(seam);
        saved = Save(file);
      }
      if (saved.ok()) {
        EXPECT_EQ(OnDisk(), State::New);
      } else {
        EXPECT_NE(saved.message().find(std::strerror(c.error)), std::string::npos) << saved.message();
        if (saved.kind() == Kind::JournalPending) {
          EXPECT_TRUE(JournalExists());
        } else {
          EXPECT_EQ(saved.kind(), Kind::Io);
          EXPECT_EQ(OnDisk(), State::Old);
        }
        EXPECT_EQ(AfterStart(), State::Old);
      }
      const Status again = Save(file);
      EXPECT_TRUE(again.ok()) << again.message();
      EXPECT_EQ(OnDisk(), State::New);
      EXPECT_FALSE(JournalExists());
    }
  }
}

// While old records wait in the journal nothing is written, not even a single record,
// for a crash would then play the journal over it.
TEST_F(RecordWritesTest, WhileOldRecordsWaitInTheJournalNothingElseIsWritten) {
  DataFile file;
  ASSERT_TRUE(file.Open(m_folder.Path()).ok());
  FaultSeam seam{
      .failFrom = 2, .failCount = 1000, .only = SystemCall::Write};  // the writes after the journal's
  {
    ScopedFaultSeam failing(seam);
    EXPECT_EQ(Save(file).kind(), Kind::JournalPending);
    EXPECT_EQ(file.Write(2, store::UnitRecord{"1", "x", "y"}).kind(), Kind::JournalPending);
  }
  EXPECT_TRUE(JournalExists());
  ASSERT_TRUE(file.WriteBytes(2, Version("new", 2)).ok());
  EXPECT_EQ(m_folder.Read(), WithNew(OldFile(kFileRecords), 2, 1));
  EXPECT_FALSE(JournalExists());
}

TEST_F(RecordWritesTest, AShortWriteIsCarriedOnToTheEnd) {
  const long writes = CallsOfASave(SystemCall::Write);
  for (long k = 1; k <= writes; ++k) {
    SCOPED_TRACE("write " + std::to_string(k) + " cut to 7 bytes");
    Reset();
    DataFile file;
    ASSERT_TRUE(file.Open(m_folder.Path()).ok());
    FaultSeam seam{.shortenAt = k, .shortBytes = 7, .only = SystemCall::Write};
    ScopedFaultSeam shortening(seam);
    ASSERT_TRUE(Save(file).ok());
    EXPECT_EQ(OnDisk(), State::New);
    EXPECT_EQ(AfterStart(), State::New);
  }
  Reset();
  DataFile file;
  ASSERT_TRUE(file.Open(m_folder.Path()).ok());
  FaultSeam seam{.shortenAt = 1, .shortBytes = 59, .only = SystemCall::Write};
  {
    ScopedFaultSeam shortening(seam);
    ASSERT_TRUE(file.WriteBytes(5, Version("new", 5)).ok());
  }
  EXPECT_EQ(seam.Calls(SystemCall::Write), 2);
  EXPECT_EQ(m_folder.Read(), WithNew(OldFile(kFileRecords), 5, 1));
}

// Where the kernel or the filesystem refuses durable writes, the same bytes are written
// plainly and flushed, and the save still goes through.
TEST_F(RecordWritesTest, WithoutDurableWritesASaveFlushesInstead) {
  for (const int error : {EOPNOTSUPP, EINVAL}) {
    SCOPED_TRACE(std::strerror(error));
    Reset();
    DataFile file;
    ASSERT_TRUE(file.Open(m_folder.Path()).ok());
    FaultSeam plain;
    {
      ScopedFaultSeam counting(plain);
      ASSERT_TRUE(Save(file).ok());
    }
    Reset();
    FaultSeam refusing{.failFrom = 1, .failErrno = error, .only = SystemCall::Write};
    {
      ScopedFaultSeam failing(refusing);
      const Status saved = Save(file);
      ASSERT_TRUE(saved.ok()) << saved.message();
    }
    EXPECT_EQ(OnDisk(), State::New);
    EXPECT_EQ(refusing.Calls(SystemCall::Sync), plain.Calls(SystemCall::Sync) + 1);
  }
}

// A real partial write: the file may grow by 30 bytes only, so the save's write past
// the end stops part way and the next one fails with EFBIG.
TEST_F(RecordWritesTest, AFileSizeLimitFailsTheSaveAndLeavesTheFileAsItWas) {
  DataFile file;
  ASSERT_TRUE(file.Open(m_folder.Path()).ok());
  const auto images = NewImages(kFileRecords - 2, kCount);
  FaultSeam seam;
  Status saved = Status::Ok();
  {
    const testing_support::FileSizeLimit limit(kFileRecords * 60 + 30);
    ScopedFaultSeam counting(seam);
    saved = store::WriteRecords(file, images);
  }

  EXPECT_EQ(saved.kind(), Kind::Io);
  EXPECT_NE(saved.message().find(std::strerror(EFBIG)), std::string::npos) << saved.message();
  EXPECT_GE(seam.Calls(SystemCall::Write), 3);  // the journal, the part that fitted, the refused rest
  EXPECT_EQ(m_folder.Read(), OldFile(kFileRecords));
  EXPECT_FALSE(JournalExists());
  ASSERT_TRUE(store::WriteRecords(file, images).ok());
  EXPECT_EQ(fs::file_size(m_folder.Path()), (kFileRecords - 2 + kCount - 1) * 60u);
}

// Run as an unprivileged user, since root creates files where the permission bits forbid it.
TEST_F(RecordWritesTest, ASaveWithoutItsJournalIsRefused) {
  ASSERT_EQ(::chmod(m_folder.Dir().c_str(), 0555), 0);
  store_testing::GiveToUnprivileged(m_folder.Dir());
  const std::string probe = (m_folder.Dir() / "probe").string();
  const int code = store_testing::RunUnprivileged([&] {
    if (::access(m_folder.Dir().c_str(), W_OK) == 0) {
      return 2;  // not really unprivileged
    }
    DataFile file;
    if (!file.Open(m_folder.Path()).ok()) {
      return 3;
    }
    const Status saved = Save(file);
    if (saved.kind() != Kind::Io || saved.message().find("journal") == std::string::npos) {
      return 4;
    }
    // A single record needs no journal, and the file itself may be written.
    return file.WriteBytes(2, Version("new", 2)).ok() ? 0 : 5;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(m_folder.Read(), WithNew(OldFile(kFileRecords), 2, 1));
  EXPECT_FALSE(JournalExists());
}

// The data file tool rebuilt the file after a save was cut off: the journal of the old
// file must not be played into the new one.
TEST_F(RecordWritesTest, TheJournalOfAReplacedFileIsNeverPlayedIntoItsSuccessor) {
  // Ended at the first write after the journal's.
  ASSERT_EQ(SaveInChild({.exitAt = 2, .only = SystemCall::Write}), FaultSeam{}.exitCode);
  ASSERT_TRUE(JournalExists());
  const std::string rebuilt = WithNew(OldFile(kFileRecords), 1, kFileRecords);
  const std::string beside = (m_folder.Dir() / "rebuilt").string();
  m_folder.Write(rebuilt, beside);
  fs::rename(beside, m_folder.Path());

  DataFile file;
  ASSERT_TRUE(file.Open(m_folder.Path()).ok());
  ASSERT_TRUE(store::RecoverJournal(file).ok());
  EXPECT_EQ(m_folder.Read(), rebuilt);
  EXPECT_FALSE(JournalExists());
}

// Journals as a start-up may find them beside a file whose records 51 to 53 were
// being saved: played back only when complete and of this very file, deleted always.
TEST_F(RecordWritesTest, AtStartOnlyACompleteJournalOfThisFileIsPlayedBack) {
  const std::string torn = WithNew(OldFile(kFileRecords), kFirst, 3);
  const std::string grown = WithNew(OldFile(kFileRecords) + std::string(60 * 9, '\0'), kFileRecords - 1, 11);
  const auto journalOf = [](std::uint64_t sizeBefore, int first, int count) {
    store::Journal journal{{}, sizeBefore, {}};
    for (int n = first; n < first + count; ++n) {
      journal.entries.push_back({static_cast<store::RecordNumber>(n),
                                 n <= kFileRecords ? Version("old", n) : store::RecordBytes{}});
    }
    return journal;
  };
  const std::uint64_t size = kFileRecords * 60;
  const struct {
    const char* what;
    std::string file;
    store::Journal journal;
    std::optional<std::size_t> cutTo;
    std::uint64_t otherInode;
    bool played;
  } cases[] = {
      {"complete, of this file", torn, journalOf(size, kFirst, 3), {}, 0, true},
      {"complete, of this file grown by the save", grown, journalOf(size, kFileRecords - 1, 11), {}, 0, true},
      {"of another file", torn, journalOf(size, kFirst, 3), {}, 1, false},
      {"of this file at a size the save cannot explain", torn, journalOf(size + 60, kFirst, 3), {}, 0, false},
      {"cut off while written", torn, journalOf(size, kFirst, 3), 99, 0, false},
      {"empty", torn, journalOf(size, kFirst, 3), 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m_folder.Write(c.file);
    store::Journal journal = c.journal;
    journal.file = IdentityOf(m_folder.Path());
    journal.file.inode += c.otherInode;
    std::vector<std::uint8_t> bytes = store::EncodeJournal(journal);
    if (c.cutTo) {
      bytes.resize(*c.cutTo);
    }
    m_folder.Write(std::string(bytes.begin(), bytes.end()), m_folder.JournalPath());

    DataFile file;
    const store::Opening opening = store::OpenAndRecover(file, m_folder.Path());
    ASSERT_TRUE(opening.opened.ok()) << opening.opened.message();
    ASSERT_TRUE(opening.recovered.ok()) << opening.recovered.message();
    EXPECT_EQ(m_folder.Read(), c.played ? OldFile(kFileRecords) : c.file);
    EXPECT_FALSE(JournalExists());
  }
}

// Only an open file's journal is played back or deleted; the one found beside a path
// that cannot be opened is left for the start that can.
TEST_F(RecordWritesTest, AtStartAJournalBesideAFileThatCannotBeOpenedStays) {
  const std::vector<std::uint8_t> bytes = store::EncodeJournal({IdentityOf(m_folder.Path()), 60, {}});
  m_folder.Write(std::string(bytes.begin(), bytes.end()), m_folder.JournalPath());
  fs::remove(m_folder.Path());

  DataFile file;
  const store::Opening opening = store::OpenAndRecover(file, m_folder.Path());
  EXPECT_EQ(opening.opened.kind(), Kind::Missing);
  EXPECT_EQ(opening.recovered.kind(), Kind::NotOpen);
  EXPECT_TRUE(JournalExists());
}

}  // namespace
