// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/journal.h"

#include <algorithm>
#include <array>

namespace store {
namespace {

// Turns the journal of a save into bytes and back, and judges whether a journal fits a given data
// file. EncodeJournal appends the header, the entries and then a checksum over all of them;
// DecodeJournal tests size, magic, count and checksum before it takes out an entry. BelongsTo is a
// separate question, as a well-formed journal may still name another file, so it has to be asked
// before playback. Both directions spell out the layout, and a change to one needs the same change
// in the other.
constexpr std::array<std::uint8_t, 8> kMagic = {'V', 'R', 'M', 'D', 'J', 'R', 'N', 'L'};
constexpr std::size_t kCountOffset = 32;
constexpr std::size_t kChecksumSize = 4;

// CRC-32 as zlib and PNG compute it (reflected polynomial 0xEDB88320).
constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) {
      c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    table[n] = c;
  }
  return table;
}();

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const std::uint8_t byte : bytes) {
    crc = kCrcTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
  }
  return crc ^ 0xFFFFFFFFu;
}

void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint64_t value, int width) {
  for (int i = 0; i < width; ++i) {
    out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }
}

// Does not check bounds: the caller makes sure that offset + width lies within bytes.
std::uint64_t GetLittleEndian(std::span<const std::uint8_t> bytes, std::size_t offset, int width) {
  std::uint64_t value = 0;
  for (int i = 0; i < width; ++i) {
    value |= static_cast<std::uint64_t>(bytes[offset + static_cast<std::size_t>(i)]) << (8 * i);
  }
  return value;
}

}  // namespace

bool Journal::BelongsTo(const FileIdentity& identity, std::uint64_t currentSize) const {
  // A record's number times its size is where it ends. With sizeBefore 600 and record 12 as the
  // last entry, sizes from 600 to 720 are accepted.
  std::uint64_t largest = sizeBefore;
  for (const Entry& entry : entries) {
    largest = std::max(largest, static_cast<std::uint64_t>(entry.number) * kRecordSize);
  }
  return identity == file && currentSize >= sizeBefore && currentSize <= largest;
}

std::vector<std::uint8_t> EncodeJournal(const Journal& journal) {
  std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
  out.reserve(kJournalHeaderSize + journal.entries.size() * kJournalEntrySize + kChecksumSize);
  PutLittleEndian(out, journal.file.device, 8);
  PutLittleEndian(out, journal.file.inode, 8);
  PutLittleEndian(out, journal.sizeBefore, 8);
  PutLittleEndian(out, journal.entries.size(), 4);
  for (const Journal::Entry& entry : journal.entries) {
    PutLittleEndian(out, static_cast<std::uint16_t>(entry.number), 2);
    out.insert(out.end(), entry.old.begin(), entry.old.end());
  }
  // The checksum is computed before its own bytes are appended, so it covers just what precedes
  // it.
  PutLittleEndian(out, Crc32(out), kChecksumSize);
  return out;
}

std::optional<Journal> DecodeJournal(std::span<const std::uint8_t> bytes) {
  // The lower bound comes first, as the magic and count are read at fixed offsets.
  if (bytes.size() < kJournalHeaderSize + kChecksumSize || bytes.size() > kMaxJournalSize ||
      !std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) {
    return std::nullopt;
  }
  const std::uint64_t count = GetLittleEndian(bytes, kCountOffset, 4);
  // The exact size keeps the loop below within bytes: one entry needs 36 + 62 + 4 = 102. The
  // 32-bit count is held in 64 bits, so the product cannot wrap.
  if (count == 0 || bytes.size() != kJournalHeaderSize + count * kJournalEntrySize + kChecksumSize) {
    return std::nullopt;
  }
  const std::size_t body = bytes.size() - kChecksumSize;
  if (GetLittleEndian(bytes, body, kChecksumSize) != Crc32(bytes.first(body))) {
    return std::nullopt;
  }
  Journal journal;
  journal.file = {GetLittleEndian(bytes, 8, 8), GetLittleEndian(bytes, 16, 8)};
  journal.sizeBefore = GetLittleEndian(bytes, 24, 8);
  journal.entries.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t offset = kJournalHeaderSize + i * kJournalEntrySize;
    Journal::Entry& entry = journal.entries[i];
    entry.number = static_cast<RecordNumber>(GetLittleEndian(bytes, offset, 2));
    // A stored number above 32767 turns negative in the cast and is refused here. Strictly rising
    // numbers also rule out duplicates, which the grouping into runs at playback relies on.
    if (entry.number < 1 || (i > 0 && entry.number <= journal.entries[i - 1].number)) {
      return std::nullopt;
    }
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset + 2), kRecordSize, entry.old.begin());
  }
  return journal;
}

}  // namespace store
