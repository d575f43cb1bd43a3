// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The data file is a plain sequence of 60-byte records, numbered from 1:
// record n occupies bytes (n - 1) * 60 to n * 60 - 1.
//
//   UnitRecord    | Mark 2 | Name 36                            | Value 22            |
//   HeaderRecord  | Signature 8 | Reserved 52                                         |
//   WindowRecord  | Left i16 | Top i16 | Reserved 56                                  |
//   ClockRecord   | PersonName 30               | BirthDate 15     | BirthTime 15     |
//
// Texts are Windows-1252, cut or filled with spaces to their width on writing, read
// up to the first zero byte and trimmed of spaces. Integers are little-endian.
namespace store {

inline constexpr std::size_t kRecordSize = 60;
using RecordNumber = std::int16_t;
using RecordBytes = std::array<std::uint8_t, kRecordSize>;
inline constexpr RecordNumber kHighestRecordNumber = 32767;

// Where record n starts in the file.
constexpr std::int64_t RecordOffset(RecordNumber number) {
  return static_cast<std::int64_t>(number - 1) * static_cast<std::int64_t>(kRecordSize);
}

inline constexpr std::size_t kMarkWidth = 2;
inline constexpr std::size_t kNameWidth = 36;
inline constexpr std::size_t kValueWidth = 22;
inline constexpr std::size_t kSignatureWidth = 8;
inline constexpr std::size_t kPersonNameWidth = 30;
inline constexpr std::size_t kBirthDateWidth = 15;
inline constexpr std::size_t kBirthTimeWidth = 15;

inline constexpr const char* kSignature = "VRMD9803";

// Where things live in the file.
inline constexpr RecordNumber kHeaderRecord = 1;
inline constexpr RecordNumber kSheetTitleRecord = 2;  // then components in 3..26
inline constexpr RecordNumber kFirstComponentRecord = 3;
inline constexpr int kComponentCount = 24;
inline constexpr RecordNumber kWindowRecord = 27;
inline constexpr RecordNumber kClockRecord = 28;
inline constexpr int kGroupCount = 8;
inline constexpr int kCategoriesPerGroup = 12;
inline constexpr int kCategoryCount = kGroupCount * kCategoriesPerGroup;
inline constexpr int kUnitSlots = 32;
inline constexpr RecordNumber kLastRecord = 50 * kCategoryCount + 33;  // 4833

// Group g (1-8) has its button caption in record 34 + g.
constexpr RecordNumber GroupNameRecord(int group) { return static_cast<RecordNumber>(34 + group); }
// Category n (1-96): title in 50n + 1, unit slot s (0-31) in 50n + 2 + s.
constexpr RecordNumber CategoryTitleRecord(int category) {
  return static_cast<RecordNumber>(50 * category + 1);
}
constexpr RecordNumber UnitSlotRecord(int category, int slot) {
  return static_cast<RecordNumber>(50 * category + 2 + slot);
}
// Category k (1-12) of group g (1-8).
constexpr int CategoryNumber(int group, int position) { return 12 * (group - 1) + position; }

// One record's bytes, as a save of several records takes them.
struct RecordImage {
  RecordNumber number = 0;
  RecordBytes bytes{};
};

// Category titles, units, the percentage sheet's rows and the group names.
struct UnitRecord {
  std::string Mark;
  std::string Name;
  std::string Value;
  bool operator==(const UnitRecord&) const = default;
};

// Record 1. Only the signature is ever looked at; it is compared untrimmed.
struct HeaderRecord {
  std::string Signature;
  std::array<std::uint8_t, 52> Reserved{};
  bool operator==(const HeaderRecord&) const = default;
};

// Record 27: the main window's position in twips. Reserved is written back as read.
struct WindowRecord {
  std::int16_t Left = 0;
  std::int16_t Top = 0;
  std::array<std::uint8_t, 56> Reserved{};
  bool operator==(const WindowRecord&) const = default;
};

// Record 28: the personal clock's owner and birth data as typed.
struct ClockRecord {
  std::string PersonName;
  std::string BirthDate;
  std::string BirthTime;
  bool operator==(const ClockRecord&) const = default;
};

RecordBytes Encode(const UnitRecord& record);
RecordBytes Encode(const HeaderRecord& record);
RecordBytes Encode(const WindowRecord& record);
RecordBytes Encode(const ClockRecord& record);

template <typename Record>
Record Decode(const RecordBytes& bytes);

template <>
UnitRecord Decode<UnitRecord>(const RecordBytes& bytes);
template <>
HeaderRecord Decode<HeaderRecord>(const RecordBytes& bytes);
template <>
WindowRecord Decode<WindowRecord>(const RecordBytes& bytes);
template <>
ClockRecord Decode<ClockRecord>(const RecordBytes& bytes);

// Removes spaces at both ends, and only spaces: tabs and line breaks stay, as a
// field read back from the file keeps them.
std::string_view TrimSpaces(std::string_view text);

// True when the first 8 bytes are exactly "VRMD9803" (case-sensitive, untrimmed).
bool HasSignature(const HeaderRecord& header);

}  // namespace store
