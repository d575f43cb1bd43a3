// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Character tests shared by the number and date readers. ASCII only, whatever the
// C library's locale says.
namespace format {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

inline char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Regional number and currency forms put no-break spaces where a user types a blank
// ("1.234,50 €" with U+00A0, "1 234" with U+202F), so they count as blanks.
constexpr std::string_view kNoBreakSpaces[] = {"\u00A0", "\u202F"};

// The length of the blank at the start of the text, 0 when none.
inline std::size_t LeadingBlank(std::string_view text) {
  if (!text.empty() && IsBlank(text.front())) {
    return 1;
  }
  for (const std::string_view space : kNoBreakSpaces) {
    if (text.starts_with(space)) {
      return space.size();
    }
  }
  return 0;
}

inline std::size_t TrailingBlank(std::string_view text) {
  if (!text.empty() && IsBlank(text.back())) {
    return 1;
  }
  for (const std::string_view space : kNoBreakSpaces) {
    if (text.ends_with(space)) {
      return space.size();
    }
  }
  return 0;
}

inline std::string_view TrimBlanks(std::string_view text) {
  while (const std::size_t length = LeadingBlank(text)) {
    text.remove_prefix(length);
  }
  while (const std::size_t length = TrailingBlank(text)) {
    text.remove_suffix(length);
  }
  return text;
}

inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace format
