// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/records.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "store/code_page.h"

namespace store {
namespace {

// Cuts or fills with spaces to exactly `width` bytes of the code page.
void PutText(RecordBytes& bytes, std::size_t offset, std::size_t width, std::string_view utf8) {
  std::string encoded = Utf8ToWindows1252(utf8);
  encoded.resize(width, ' ');
  std::memcpy(bytes.data() + offset, encoded.data(), width);
}

// Up to the first zero byte, trimmed of spaces only (tabs and line breaks stay).
std::string GetText(const RecordBytes& bytes, std::size_t offset, std::size_t width) {
  std::string_view raw(reinterpret_cast<const char*>(bytes.data() + offset), width);
  return Windows1252ToUtf8(TrimSpaces(raw.substr(0, raw.find('\0'))));
}

void PutInt16(RecordBytes& bytes, std::size_t offset, std::int16_t value) {
  const auto bits = static_cast<std::uint16_t>(value);
  bytes[offset] = static_cast<std::uint8_t>(bits & 0xFF);
  bytes[offset + 1] = static_cast<std::uint8_t>(bits >> 8);
}

std::int16_t GetInt16(const RecordBytes& bytes, std::size_t offset) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8)));
}

template <std::size_t N>
void PutRaw(RecordBytes& bytes, std::size_t offset, const std::array<std::uint8_t, N>& raw) {
  std::copy(raw.begin(), raw.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

template <std::size_t N>
std::array<std::uint8_t, N> GetRaw(const RecordBytes& bytes, std::size_t offset) {
  std::array<std::uint8_t, N> raw{};
  std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), N, raw.begin());
  return raw;
}

constexpr std::size_t kNameOffset = kMarkWidth;
constexpr std::size_t kValueOffset = kMarkWidth + kNameWidth;
constexpr std::size_t kBirthDateOffset = kPersonNameWidth;
constexpr std::size_t kBirthTimeOffset = kPersonNameWidth + kBirthDateWidth;

}  // namespace

RecordBytes Encode(const UnitRecord& record) {
  RecordBytes bytes{};
  PutText(bytes, 0, kMarkWidth, record.Mark);
  PutText(bytes, kNameOffset, kNameWidth, record.Name);
  PutText(bytes, kValueOffset, kValueWidth, record.Value);
  return bytes;
}

RecordBytes Encode(const HeaderRecord& record) {
  RecordBytes bytes{};
  PutText(bytes, 0, kSignatureWidth, record.Signature);
  PutRaw(bytes, kSignatureWidth, record.Reserved);
  return bytes;
}

RecordBytes Encode(const WindowRecord& record) {
  RecordBytes bytes{};
  PutInt16(bytes, 0, record.Left);
  PutInt16(bytes, 2, record.Top);
  PutRaw(bytes, 4, record.Reserved);
  return bytes;
}

RecordBytes Encode(const ClockRecord& record) {
  RecordBytes bytes{};
  PutText(bytes, 0, kPersonNameWidth, record.PersonName);
  PutText(bytes, kBirthDateOffset, kBirthDateWidth, record.BirthDate);
  PutText(bytes, kBirthTimeOffset, kBirthTimeWidth, record.BirthTime);
  return bytes;
}

template <>
UnitRecord Decode<UnitRecord>(const RecordBytes& bytes) {
  return {GetText(bytes, 0, kMarkWidth), GetText(bytes, kNameOffset, kNameWidth),
          GetText(bytes, kValueOffset, kValueWidth)};
}

template <>
HeaderRecord Decode<HeaderRecord>(const RecordBytes& bytes) {
  HeaderRecord record;
  record.Signature.assign(reinterpret_cast<const char*>(bytes.data()), kSignatureWidth);
  record.Reserved = GetRaw<52>(bytes, kSignatureWidth);
  return record;
}

template <>
WindowRecord Decode<WindowRecord>(const RecordBytes& bytes) {
  return {GetInt16(bytes, 0), GetInt16(bytes, 2), GetRaw<56>(bytes, 4)};
}

template <>
ClockRecord Decode<ClockRecord>(const RecordBytes& bytes) {
  return {GetText(bytes, 0, kPersonNameWidth), GetText(bytes, kBirthDateOffset, kBirthDateWidth),
          GetText(bytes, kBirthTimeOffset, kBirthTimeWidth)};
}

std::string_view TrimSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool HasSignature(const HeaderRecord& header) { return header.Signature == kSignature; }

}  // namespace store
