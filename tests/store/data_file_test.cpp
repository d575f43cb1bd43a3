#include "store/data_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/file_size_limit.h"
#include "support/temp_data_file.h"

namespace {

namespace fs = std::filesystem;
using store::ClockRecord;
using store::DataFile;
using store::HeaderRecord;
using store::RecordBytes;
using store::UnitRecord;
using store::WindowRecord;

class DataFileTest : public ::testing::Test {
 protected:
  void WriteRaw(const std::string& bytes) {
    std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  std::string ReadRaw() const {
    std::ifstream in(m_path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  testing_support::TempFolder m_dir;
  std::string m_path = (m_dir.Path() / "Vrmd98.vrm").string();
};

TEST_F(DataFileTest, OpenNeverCreatesAMissingFile) {
  DataFile file;
  const auto status = file.Open(m_path);
  EXPECT_FALSE(status.ok());
  EXPECT_EQ(file.LastOpenFailure(), DataFile::OpenFailure::Missing);
  EXPECT_FALSE(fs::exists(m_path));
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
    ASSERT_TRUE(file.Open(m_path).ok());
    const auto header = file.Read<HeaderRecord>(1);
    ASSERT_TRUE(header.ok());
    EXPECT_EQ(store::HasSignature(header.record), c.valid);
  }
}

TEST_F(DataFileTest, DeleteRemovesOnlyAnEmptyFile) {
  WriteRaw("");
  DataFile empty;
  ASSERT_TRUE(empty.Open(m_path).ok());
  empty.Close();
  EXPECT_TRUE(empty.DeleteIfEmpty().ok());
  EXPECT_FALSE(fs::exists(m_path));

  WriteRaw("somebody's notes");
  DataFile foreign;
  ASSERT_TRUE(foreign.Open(m_path).ok());
  foreign.Close();
  EXPECT_FALSE(foreign.DeleteIfEmpty().ok());
  EXPECT_EQ(ReadRaw(), "somebody's notes");
}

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
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()), 10), "0   inch  ");
  EXPECT_EQ(bytes[59], ' ');
}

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
  const auto window = file.Read<WindowRecord>(27);
  ASSERT_TRUE(window.ok());
  EXPECT_EQ(window.record.Left, 0);
  EXPECT_EQ(window.record.Top, 0);
  EXPECT_EQ(file.Read<UnitRecord>(4801).record, UnitRecord{});

  ASSERT_TRUE(file.Write<UnitRecord>(4, {"1", "far", "x"}).ok());
  EXPECT_EQ(fs::file_size(m_path), 240u);
  EXPECT_EQ(file.Read<UnitRecord>(3).record, UnitRecord{});
  EXPECT_EQ(file.Read<UnitRecord>(4).record.Name, "far");
}

TEST_F(DataFileTest, WindowRecordIsLittleEndianAndKeepsReservedBytes) {
  std::string raw(27 * 60, 'r');
  raw.replace(0, 8, "VRMD9803");
  raw.replace(26 * 60, 4, std::string("\xF1\xFF\x10\x27", 4));  // -15, 10000
  WriteRaw(raw);
  DataFile file;
  ASSERT_TRUE(file.Open(m_path).ok());
  auto window = file.Read<WindowRecord>(27).record;
  EXPECT_EQ(window.Left, -15);
  EXPECT_EQ(window.Top, 10000);
  window.Left = 1234;
  window.Top = -32768;
  ASSERT_TRUE(file.Write(27, window).ok());
  ASSERT_TRUE(file.Write(1, file.Read<HeaderRecord>(1).record).ok());
  ASSERT_TRUE(file.Flush().ok());

  const std::string after = ReadRaw();
  EXPECT_EQ(after.substr(26 * 60, 4), std::string("\xD2\x04\x00\x80", 4));
  EXPECT_EQ(after.substr(26 * 60 + 4), std::string(56, 'r'));
  EXPECT_EQ(after.substr(8, 52), std::string(52, 'r'));
}

TEST_F(DataFileTest, ClockRecordFieldWidths) {
  WriteRaw("VRMD9803");
  DataFile file;
  ASSERT_TRUE(file.Open(m_path).ok());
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
  EXPECT_EQ(bytes[3], 0xB7);
  EXPECT_EQ(bytes[5], 0xB2);
  EXPECT_EQ(bytes[10], 0x80);

  // Outside the code page: stored as '?', one per character.
  ASSERT_TRUE(file.Write<UnitRecord>(6, {"1", "Ω≈1", ""}).ok());
  EXPECT_EQ(file.Read<UnitRecord>(6).record.Name, "??1");
}

TEST_F(DataFileTest, WritesFailOnAReadOnlyMedium) {
  if (::geteuid() == 0) {
    // root writes to read-only files; /dev/full still refuses every write.
    DataFile full;
    ASSERT_TRUE(full.Open("/dev/full").ok());
    EXPECT_FALSE(full.Write<UnitRecord>(1, {"1", "x", "y"}).ok());
    return;
  }
  WriteRaw("VRMD9803");
  ::chmod(m_path.c_str(), 0444);
  DataFile file;
  EXPECT_FALSE(file.Open(m_path).ok());
  EXPECT_EQ(file.LastOpenFailure(), DataFile::OpenFailure::CannotOpen);
}

TEST(DataFileClosed, OperationsFailWhenNotOpen) {
  DataFile file;
  EXPECT_FALSE(file.Read<UnitRecord>(1).ok());
  EXPECT_FALSE(file.Write<UnitRecord>(1, {}).ok());
  EXPECT_FALSE(file.Flush().ok());
}

// A write across the process's file size limit is cut short by the system: the record
// is reported as not written, nothing lies beyond the limit, and records below it still
// write.
TEST_F(DataFileTest, ARecordCutShortByAFileSizeLimitIsAFailure) {
  WriteRaw("VRMD9803");
  DataFile file;
  ASSERT_TRUE(file.Open(m_path).ok());
  store::Status across = store::Status::Ok();
  store::Status below = store::Status::Ok();
  {
    const testing_support::FileSizeLimit limit(90);  // halfway through record 2
    across = file.Write<UnitRecord>(2, {"1", "cut", "short"});
    below = file.Write<UnitRecord>(1, {"1", "whole", ""});
  }
  EXPECT_FALSE(across.ok());
  EXPECT_NE(across.message().find("record 2"), std::string::npos) << across.message();
  EXPECT_LE(fs::file_size(m_path), 90u);
  EXPECT_TRUE(below.ok()) << below.message();
  EXPECT_EQ(file.Read<UnitRecord>(1).record.Name, "whole");
}

}  // namespace
