// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/data_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "store/code_page.h"
#include "store/record_writes.h"
#include "store/system_calls.h"
#include "store_fixture.h"

namespace {

namespace fs = std::filesystem;
using store::ClockRecord;
using store::DataFile;
using store::HeaderRecord;
using store::RecordBytes;
using store::Status;
using store::UnitRecord;
using store::WindowRecord;
using store_testing::OldFile;
using store_testing::Text;
using store_testing::Version;
using Kind = store::Status::Kind;

// Exercises the data file through real files in a temporary store folder: a test writes raw bytes,
// opens them, then reads or writes numbered records and compares the decoded fields or the bytes
// on disk. Records are 60 bytes long and numbered from 1, so record n starts at byte (n - 1) * 60,
// which is where the offsets in the raw strings come from. The path given to Open also serves the
// later deletion and identity checks. Read calls are counted or made to fail by a fault seam that
// is installed just around the call under test.
class DataFileTest : public ::testing::Test {
 protected:
  void WriteRaw(const std::string& bytes) { m_folder.Write(bytes); }
  std::string ReadRaw() const { return m_folder.Read(); }

  store_testing::StoreFolder m_folder;
  // These two references point into m_folder, so it must stay declared before them: members are
  // initialized in declaration order.
  const fs::path& m_dir = m_folder.Dir();
  const std::string& m_path = m_folder.Path();
};

TEST_F(DataFileTest, OpenNeverCreatesAMissingFile) {
  DataFile file;
  const Status status = file.Open(m_path);
  EXPECT_EQ(status.kind(), Kind::Missing);
  EXPECT_EQ(file.LastOpenFailure(), DataFile::OpenFailure::Missing);
  EXPECT_FALSE(fs::exists(m_path));
  // With nothing at the path there is nothing to delete, and that counts as success.
  EXPECT_TRUE(file.DeleteIfEmpty().ok());
}

TEST_F(DataFileTest, SignatureIsExactAndCaseSensitive) {
  const struct {
    std::string start;
    bool valid;
  } cases[] = {
      {"VRMD9803", true},  {"VRMD9803 and whatever follows", true},
      {"vrmd9803", false}, {" VRMD9803", false},
      {"VRMD980", false},  {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    WriteRaw(c.start);
    DataFile file;
    // Open accepts any content, even an empty file; the signature is judged separately, from the
    // header record. A start such as "VRMD980" fails because its missing eighth byte reads as
    // zero.
    ASSERT_TRUE(file.Open(m_path).ok());
    const auto header = file.Read<HeaderRecord>(1);
    ASSERT_TRUE(header.ok());
    EXPECT_EQ(store::HasSignature(header.record), c.valid);
  }
}

// Only an empty regular file goes: a link to one, or a FIFO, stands in for something else.
TEST_F(DataFileTest, DeleteRemovesOnlyAnEmptyRegularFile) {
  const std::string target = (m_dir / "elsewhere").string();
  const struct {
    const char* what;
    std::function<void()> make;
    bool removed;
  } cases[] = {
      {"empty file", [&] { WriteRaw(""); }, true},
      {"file with content", [&] { WriteRaw("somebody's notes"); }, false},
      {"link to an empty file", [&] { fs::create_symlink(target, m_path); }, false},
      {"link to /dev/null", [&] { fs::create_symlink("/dev/null", m_path); }, false},
      {"FIFO", [&] { ASSERT_EQ(::mkfifo(m_path.c_str(), 0600), 0); }, false},
  };
  // Both the target and the linked file are empty, so a check that followed the link would wrongly
  // find something to delete.
  m_folder.Write("", target);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Removing a symbolic link takes away the link alone, so the target outlives each case.
    fs::remove(m_path);
    c.make();
    // symlink_status looks at the link itself; status would report the type of what it points to.
    const auto before = fs::symlink_status(m_path).type();
    DataFile file;
    // Whether a FIFO or a device opens does not matter here: start-up deletes either way.
    static_cast<void>(file.Open(m_path));
    // Close succeeds even when the open before it failed. The deletion then works without an open
    // file, from the path that Open was given.
    ASSERT_TRUE(file.Close().ok());
    const Status status = file.DeleteIfEmpty();
    EXPECT_EQ(status.ok(), c.removed) << status.message();
    EXPECT_EQ(fs::exists(fs::symlink_status(m_path)), !c.removed);
    if (!c.removed) {
      EXPECT_EQ(status.kind(), Kind::Kept);
      EXPECT_EQ(fs::symlink_status(m_path).type(), before);
    }
  }
  EXPECT_TRUE(fs::exists(target));
}

// Texts are cut to the field width when written, here 40 characters to 36, while surrounding
// spaces are dropped only on reading. Tabs and newlines are not trimmed.
TEST_F(DataFileTest, TextsAreCutFilledAndTrimmed) {
  WriteRaw("VRMD9803");
  DataFile file;
  ASSERT_TRUE(file.Open(m_path).ok());
  const std::string forty = "1234567890123456789012345678901234567890";
  ASSERT_TRUE(file.Write<UnitRecord>(51, {"1", forty, "  2.54  "}).ok());
  ASSERT_TRUE(file.Write<UnitRecord>(52, {"0", "  inch  ", "\tx\n"}).ok());

  EXPECT_EQ(file.Read<UnitRecord>(51).record, (UnitRecord{"1", forty.substr(0, 36), "2.54"}));
  EXPECT_EQ(file.Read<UnitRecord>(52).record, (UnitRecord{"0", "inch", "\tx\n"}));

  RecordBytes bytes{};
  ASSERT_TRUE(file.ReadBytes(52, bytes).ok());
  // The first field takes two bytes, "0" and a filling space, and the name follows with its own
  // two leading spaces still in place. That gives three spaces before "inch".
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()), 10), "0   inch  ");
  EXPECT_EQ(bytes[59], ' ');
}

// Record 2 starts at byte 60 and its name two bytes later, so the name's bytes are "ab", a zero,
// then "cd". What follows the zero must not show up in the text.
TEST_F(DataFileTest, TextStopsAtTheFirstZeroByte) {
  std::string raw(120, ' ');
  raw.replace(60, 10, std::string("1 ab\0cd", 7));
  WriteRaw(raw);
  DataFile file;
  ASSERT_TRUE(file.Open(m_path).ok());
  EXPECT_EQ(file.Read<UnitRecord>(2).record.Name, "ab");
}

TEST_F(DataFileTest, BytesPastTheEndReadAsZero) {
  WriteRaw("VRMD9803");
  DataFile file;
  ASSERT_TRUE(file.Open(m_path).ok());
  // The file has 8 bytes and record 27 would start at byte 1560, yet the read succeeds and gives
  // zeros instead of an error.
  const auto window = file.Read<WindowRecord>(27);
  ASSERT_TRUE(window.ok());
  EXPECT_EQ(window.record.Left, 0);
  EXPECT_EQ(window.record.Top, 0);
  EXPECT_EQ(file.Read<UnitRecord>(4801).record, UnitRecord{});

  ASSERT_TRUE(file.Write<UnitRecord>(4, {"1", "far", "x"}).ok());
  // Writing record 4 extends the file to 4 * 60 bytes. Record 3 now lies in the gap that was never
  // written and still reads as empty.
  EXPECT_EQ(fs::file_size(m_path), 240u);
  EXPECT_EQ(file.Read<UnitRecord>(3).record, UnitRecord{});
  EXPECT_EQ(file.Read<UnitRecord>(4).record.Name, "far");
}

TEST_F(DataFileTest, WindowRecordIsLittleEndianAndKeepsReservedBytes) {
  // Filling everything else with 'r' makes any change to a byte that the records do not interpret
  // visible afterwards.
  std::string raw(27 * 60, 'r');
  raw.replace(0, 8, "VRMD9803");
  raw.replace(26 * 60, 4, std::string("\xF1\xFF\x10\x27", 4));  // -15, 10000
  WriteRaw(raw);
  DataFile file;
  ASSERT_TRUE(file.Open(m_path).ok());
  // The bytes F1 FF are 0xFFF1, which is -15 as a signed 16-bit value, and 10 27 are 0x2710, or
  // 10000.
  auto window = file.Read<WindowRecord>(27).record;
  EXPECT_EQ(window.Left, -15);
  EXPECT_EQ(window.Top, 10000);
  window.Left = 1234;
  window.Top = -32768;
  ASSERT_TRUE(file.Write(27, window).ok());
  // Writing a header back just as it was read must keep the 52 bytes after the signature, so the
  // record has to carry them along.
  ASSERT_TRUE(file.Write(1, file.Read<HeaderRecord>(1).record).ok());
  ASSERT_TRUE(file.Flush().ok());

  const std::string after = ReadRaw();
  // 1234 is 0x04D2, stored as D2 04, and -32768 is 0x8000, stored as 00 80. The other 56 bytes of
  // the record must be untouched.
  EXPECT_EQ(after.substr(26 * 60, 4), std::string("\xD2\x04\x00\x80", 4));
  EXPECT_EQ(after.substr(26 * 60 + 4), std::string(56, 'r'));
  EXPECT_EQ(after.substr(8, 52), std::string(52, 'r'));
}

TEST_F(DataFileTest, ClockRecordFieldWidths) {
  WriteRaw("VRMD9803");
  DataFile file;
  ASSERT_TRUE(file.Open(m_path).ok());
  // The name is cut to 30 characters and the date to 15, while the 11 characters of the time fit
  // whole.
  const ClockRecord clock{"A name of more than thirty characters", "January 1, 1990 or so", "12:30:15 PM"};
  ASSERT_TRUE(file.Write(28, clock).ok());
  EXPECT_EQ(file.Read<ClockRecord>(28).record,
            (ClockRecord{"A name of more than thirty cha", "January 1, 1990", "12:30:15 PM"}));
}

TEST_F(DataFileTest, NonAsciiTextsRoundTripThroughWindows1252) {
  WriteRaw("VRMD9803");
  DataFile file;
  ASSERT_TRUE(file.Open(m_path).ok());
  ASSERT_TRUE(file.Write<UnitRecord>(5, {"1", "N·m²/C² €5 café", "µ"}).ok());
  EXPECT_EQ(file.Read<UnitRecord>(5).record, (UnitRecord{"1", "N·m²/C² €5 café", "µ"}));

  RecordBytes bytes{};
  ASSERT_TRUE(file.ReadBytes(5, bytes).ok());
  // The name starts at byte 2, so the middle dot is byte 3, the first superscript two byte 5 and
  // the euro sign byte 10. Each takes one byte here although it takes two or three in UTF-8, so
  // widths count stored bytes.
  EXPECT_EQ(bytes[3], 0xB7);
  EXPECT_EQ(bytes[5], 0xB2);
  EXPECT_EQ(bytes[10], 0x80);

  // Outside the code page: stored as '?', one per character.
  ASSERT_TRUE(file.Write<UnitRecord>(6, {"1", "Ω≈1", ""}).ok());
  EXPECT_EQ(file.Read<UnitRecord>(6).record.Name, "??1");
}

// Run as an unprivileged user, since root writes where the permission bits forbid it.
TEST_F(DataFileTest, AReadOnlyFileCannotBeOpenedForWriting) {
  WriteRaw(OldFile(2));
  ASSERT_EQ(::chmod(m_path.c_str(), 0444), 0);
  store_testing::GiveToUnprivileged(m_dir);
  // The exit code tells the outcomes apart: 2 means the permission bits did not bind this user, 1
  // that Open gave the wrong result.
  const int code = store_testing::RunUnprivileged([&] {
    if (::access(m_path.c_str(), W_OK) == 0) {
      return 2;  // not really unprivileged
    }
    DataFile file;
    const Status opened = file.Open(m_path);
    return opened.kind() == Kind::CannotOpen && file.LastOpenFailure() == DataFile::OpenFailure::CannotOpen
               ? 0
               : 1;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(ReadRaw(), OldFile(2));
}

// The path must still name the file opened at start, or a save would go unseen into a
// file nobody reads again.
TEST_F(DataFileTest, WritesAreRefusedOnceThePathNamesAnotherFileOrNone) {
  const std::string moved = (m_dir / "moved.vrm").string();
  const struct {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"deleted", [&] { fs::remove(m_path); }},
      {"renamed away", [&] { fs::rename(m_path, moved); }},
      {"replaced by a rebuilt file", [&] { m_folder.Write(OldFile(3), moved), fs::rename(moved, m_path); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The "renamed away" case leaves a file here, which must not leak into the next case.
    fs::remove(moved);
    WriteRaw(OldFile(3));
    DataFile file;
    ASSERT_TRUE(file.Open(m_path).ok());
    ASSERT_TRUE(file.StillNamesOpenFile().ok());
    c.change();
    // Both places are recorded after the change and before the refused writes, with an absent file
    // standing as an empty string. The rebuilt file has the same bytes as the first, so only its
    // identity can give it away.
    const std::string atPath = fs::exists(m_path) ? ReadRaw() : "";
    const std::string atMoved = fs::exists(moved) ? m_folder.Read(moved) : "";

    const Status check = file.StillNamesOpenFile();
    // The single write and the save of several records must each make the check themselves,
    // without relying on the caller having asked first.
    const Status single = file.WriteBytes(2, Version("new", 2));
    const auto images = store_testing::NewImages(1, 3);
    const Status save = store::WriteRecords(file, images);
    for (const Status* status : {&check, &single, &save}) {
      EXPECT_EQ(status->kind(), Kind::Replaced);
      EXPECT_NE(status->message().find("moved, replaced or deleted"), std::string::npos) << status->message();
    }
    EXPECT_EQ(fs::exists(m_path) ? ReadRaw() : "", atPath);
    EXPECT_EQ(fs::exists(moved) ? m_folder.Read(moved) : "", atMoved);
    // The refusal comes without leaving a journal beside a file that is not the open one.
    EXPECT_FALSE(fs::exists(m_folder.JournalPath()));
    ASSERT_TRUE(file.Close().ok());
    fs::remove(m_path);
  }
}

TEST(DataFileClosed, OperationsFailWhenNotOpen) {
  DataFile file;
  EXPECT_EQ(file.Read<UnitRecord>(1).status.kind(), Kind::NotOpen);
  // A block read from a closed file still returns a block; the failure surfaces when a record is
  // taken from it.
  EXPECT_EQ(file.ReadRecords(1, 3).Read<UnitRecord>(2).status.kind(), Kind::NotOpen);
  EXPECT_EQ(file.Write<UnitRecord>(1, {}).kind(), Kind::NotOpen);
  EXPECT_EQ(file.Flush().kind(), Kind::NotOpen);
  EXPECT_EQ(store::RecoverJournal(file).kind(), Kind::NotOpen);
}

// A block gives each record as a read of it alone would, zeros past the end included.
TEST_F(DataFileTest, ABlockReadsAsItsRecordsOneByOne) {
  // 41 whole records, then 40 bytes of record 42.
  WriteRaw(OldFile(42).substr(0, 41 * 60 + 40));
  DataFile file;
  ASSERT_TRUE(file.Open(m_path).ok());
  const struct {
    store::RecordNumber first;
    int count;
    bool withinFile;
  } ranges[] = {{1, 41, true},   {1, 42, false},    {40, 5, false},
                {51, 33, false}, {32767, 1, false}, {7, 0, true}};
  for (const auto& range : ranges) {
    SCOPED_TRACE(range.first);
    store::FaultSeam seam;
    // The seam is installed only inside this lambda, so the single reads made below for comparison
    // are not counted.
    const store::RecordBlock block = [&] {
      store::ScopedFaultSeam counting(seam);
      return file.ReadRecords(range.first, range.count);
    }();
    // A range wholly inside the file must cost one read call, however many records it has, and an
    // empty range none. For ranges that pass the end the number of calls is left open.
    if (range.withinFile) {
      EXPECT_EQ(seam.Calls(store::SystemCall::Read), range.count == 0 ? 0 : 1);
    }
    EXPECT_EQ(block.Count(), range.count);
    for (int i = 0; i < range.count; ++i) {
      const auto number = static_cast<store::RecordNumber>(range.first + i);
      const auto fromBlock = block.Read<UnitRecord>(number);
      const auto alone = file.Read<UnitRecord>(number);
      ASSERT_TRUE(fromBlock.ok() && alone.ok());
      EXPECT_EQ(fromBlock.record, alone.record) << number;
    }
    // The record just after the block is refused rather than read from the file. For the empty
    // range that is record 7 itself.
    EXPECT_EQ(
        block.Read<UnitRecord>(static_cast<store::RecordNumber>(range.first + range.count)).status.kind(),
        Kind::BadRecord);
  }
  const auto last = file.ReadRecords(41, 2);
  // Record 42 starts at byte 2460 and the file ends at 2500. The value begins 38 bytes into the
  // record, so two of its characters remain and the zeros after them end the text.
  EXPECT_EQ(last.Read<UnitRecord>(42).record.Value, "..");  // bytes 41 to 60 are past the end
  // A range that leaves the valid numbers, above 32767 or below 1, is refused as a whole, so even
  // the valid record inside it fails.
  EXPECT_EQ(file.ReadRecords(32767, 2).Read<UnitRecord>(32767).status.kind(), Kind::BadRecord);
  EXPECT_EQ(file.ReadRecords(0, 2).Read<UnitRecord>(1).status.kind(), Kind::BadRecord);
}

// Should the block read fail, each record is read alone, so one that cannot be read
// fails by itself and the caller goes on with the rest.
TEST_F(DataFileTest, AFailedBlockReadFallsBackToRecordByRecord) {
  WriteRaw(OldFile(40));
  DataFile file;
  ASSERT_TRUE(file.Open(m_path).ok());
  // The first failure hits the block read and the second the lone read of record 20; records 21 to
  // 24 then read normally. That makes six read calls in all.
  store::FaultSeam seam{.failFrom = 1, .failCount = 2};
  const store::RecordBlock block = [&] {
    store::ScopedFaultSeam failing(seam);
    return file.ReadRecords(20, 5);
  }();
  EXPECT_EQ(seam.Calls(store::SystemCall::Read), 1 + 5);
  const auto first = block.Read<UnitRecord>(20);
  // The failure is kept in the block with its record number and comes out only when record 20 is
  // asked for.
  EXPECT_EQ(first.status.kind(), Kind::Io);
  EXPECT_NE(first.status.message().find("record 20"), std::string::npos) << first.status.message();
  for (store::RecordNumber n = 21; n < 25; ++n) {
    const auto read = block.Read<UnitRecord>(n);
    ASSERT_TRUE(read.ok()) << n;
    EXPECT_EQ(Text(store::Encode(read.record)), Text(Version("old", n))) << n;
  }
}

}  // namespace
