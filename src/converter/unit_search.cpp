// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/unit_search.h"

#include <array>
#include <cstdint>
#include <utility>

#include "converter/category.h"
#include "format/tab_separated.h"

namespace converter {
namespace {

// The letters of code page 1252 beyond ASCII, from U+00C0 on, without their accents.
// Multiplication and division signs stay ("" keeps the character).
constexpr std::array<const char*, 64> kLatinFolds = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y"};

// What a code point compares as; empty when it compares as itself.
std::string_view Fold(char32_t c) {
  if (c >= 0xC0 && c <= 0xFF) {
    return kLatinFolds[c - 0xC0];
  }
  switch (c) {
    case U'\u0152':  // Œ
    case U'\u0153':
      return "oe";
    case U'\u0160':  // Š
    case U'\u0161':
      return "s";
    case U'\u017D':  // Ž
    case U'\u017E':
      return "z";
    case U'\u0178':  // Ÿ
      return "y";
    case U'\u0192':  // ƒ
      return "f";
    case U'\u00B9':
      return "1";
    case U'\u00B2':
      return "2";
    case U'\u00B3':
      return "3";
    case U'\u03BC':  // the Greek mu a keyboard types, for the micro sign the file holds
      return "\u00B5";
    default:
      return {};
  }
}

// Stands for a byte that does not start valid UTF-8: it compares as itself.
constexpr char32_t kNotUtf8 = 0xFFFFFFFF;

// The code point that starts at `text[i]` and its length in bytes.
std::pair<char32_t, std::size_t> DecodeAt(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
  const std::uint8_t lead = byte(i);
  const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 1) {
    return {lead, 1};
  }
  if (length == 0 || i + length > text.size()) {
    return {kNotUtf8, 1};
  }
  char32_t c = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      return {kNotUtf8, 1};
    }
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  return {c, length};
}

bool IsAsciiLetterOrDigit(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// A word begins after anything that is not a letter or digit; bytes of characters
// beyond ASCII count as letters, so "m" in "µm" does not begin one.
bool BeginsWord(std::string_view folded, std::size_t at) {
  if (at == 0) {
    return true;
  }
  const auto before = static_cast<unsigned char>(folded[at - 1]);
  return before < 0x80 && !IsAsciiLetterOrDigit(before);
}

enum class Match { None, WordStart, InsideWord };

Match MatchOf(std::string_view folded, std::string_view query) {
  Match match = Match::None;
  for (std::size_t at = folded.find(query); at != std::string_view::npos; at = folded.find(query, at + 1)) {
    if (BeginsWord(folded, at)) {
      return Match::WordStart;
    }
    match = Match::InsideWord;
  }
  return match;
}

}  // namespace

std::string FoldForSearch(std::string_view utf8) {
  std::string folded;
  folded.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto [c, length] = DecodeAt(utf8, i);
    if (c < 0x80) {
      folded += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    } else if (const std::string_view plain = Fold(c); !plain.empty()) {
      folded += plain;
    } else {
      folded += utf8.substr(i, length);
    }
    i += length;
  }
  return folded;
}

std::string WithoutAccessKeys(std::string_view caption) {
  std::string shown;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) {
      ++i;
    }
    shown += caption[i];
  }
  return shown;
}

store::Status UnitSearch::Load(const store::DataFile& file, const format::Regional& regional) {
  store::Status first = store::Status::Ok();
  const auto keepFirst = [&first](store::Status status) {
    if (first.ok()) {
      first = std::move(status);
    }
  };
  std::array<store::UnitRecord, store::kGroupCount> groupNames;
  const store::RecordBlock groups = file.ReadRecords(store::GroupNameRecord(1), store::kGroupCount);
  for (int g = 1; g <= store::kGroupCount; ++g) {
    auto read = groups.Read<store::UnitRecord>(store::GroupNameRecord(g));
    groupNames[static_cast<std::size_t>(g - 1)] = std::move(read.record);
    keepFirst(std::move(read.status));
  }

  m_units.clear();
  for (int category = 1; category <= store::kCategoryCount; ++category) {
    store::UnitRecord title;
    CategorySlots slots;
    keepFirst(LoadCategory(file, category, title, slots));
    const int group = (category - 1) / store::kCategoriesPerGroup + 1;
    const std::string caption = WithoutAccessKeys(groupNames[group - 1].Name);
    const std::string where =
        " - " + format::OneLine(title.Name) + (caption.empty() ? "" : " (" + caption + ")");
    const std::vector<int> shown = ShownSlots(slots, regional);
    for (std::size_t row = 0; row < shown.size(); ++row) {
      const std::string& name = slots[static_cast<std::size_t>(shown[row])].Name;
      m_units.push_back({{name + where, category, group, static_cast<int>(row)}, FoldForSearch(name)});
    }
  }
  return first;
}

std::vector<FoundUnit> UnitSearch::Find(std::string_view typed) const {
  const std::string query = FoldForSearch(store::TrimSpaces(typed));
  std::vector<FoundUnit> found;
  if (query.empty()) {
    return found;
  }
  std::vector<const FoundUnit*> insideWords;
  for (const Entry& entry : m_units) {
    switch (MatchOf(entry.foldedName, query)) {
      case Match::WordStart:
        found.push_back(entry.unit);
        break;
      case Match::InsideWord:
        insideWords.push_back(&entry.unit);
        break;
      case Match::None:
        break;
    }
  }
  for (const FoundUnit* unit : insideWords) {
    found.push_back(*unit);
  }
  return found;
}

}  // namespace converter
