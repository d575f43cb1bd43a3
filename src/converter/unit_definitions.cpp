// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/unit_definitions.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "store/records.h"

namespace converter {
namespace {

// Turns unit definitions into tab-separated text lines and back, and looks them up by category and
// slot. Reading loads the whole file into a string, cuts it into lines, splits each line at its
// tabs, and only then undoes the escapes. Writing runs the same steps in reverse, so an escaped
// field never holds a raw tab or line break that could be taken for a boundary. A malformed line
// costs only itself, while a file that cannot be read gives no result at all.
constexpr char kSeparator = '\t';
constexpr std::size_t kFieldCount = 5;

// The backslash is escaped too; otherwise a field holding a literal backslash and "t" would come
// back as a tab.
std::string Escaped(std::string_view field) {
  std::string escaped;
  escaped.reserve(field.size());
  for (const char c : field) {
    switch (c) {
      case '\t':
        escaped += "\\t";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\r':
        escaped += "\\r";
        break;
      case '\\':
        escaped += "\\\\";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string Unescaped(std::string_view field) {
  std::string plain;
  plain.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    // A lone backslash at the end of the field has nothing to escape and is kept.
    if (field[i] != '\\' || i + 1 == field.size()) {
      plain += field[i];
      continue;
    }
    const char next = field[++i];
    // An unknown escape yields the character after the backslash, which is also how a doubled
    // backslash becomes one.
    plain += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
  }
  return plain;
}

std::optional<int> WholeNumber(std::string_view text, int lowest, int highest) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Requiring the parse to reach the end rejects "12x"; an empty field or an overflowing number
  // sets the error.
  if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest) {
    return std::nullopt;
  }
  return value;
}

std::optional<UnitDefinition> ParseLine(std::string_view line) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t end = line.find(kSeparator, start);
    // Empty fields are kept, so a trailing tab adds a sixth field and the line is rejected.
    fields.push_back(
        line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) {
      break;
    }
    start = end + 1;
  }
  if (fields.size() != kFieldCount) {
    return std::nullopt;
  }
  const auto category = WholeNumber(fields[0], 1, store::kCategoryCount);
  const auto slot = WholeNumber(fields[1], 0, store::kUnitSlots - 1);
  if (!category || !slot) {
    return std::nullopt;
  }
  return UnitDefinition{*category, *slot, Unescaped(fields[2]), Unescaped(fields[3]), Unescaped(fields[4])};
}

}  // namespace

std::string DefinitionLine(const UnitDefinition& definition) {
  const std::string separator(1, kSeparator);
  return std::to_string(definition.category) + separator + std::to_string(definition.slot) + separator +
         Escaped(definition.name) + separator + Escaped(definition.factor) + separator +
         Escaped(definition.text);
}

UnitDefinitions::UnitDefinitions(std::string_view fileText) {
  for (std::size_t start = 0; start < fileText.size();) {
    std::size_t end = fileText.find('\n', start);
    end = end == std::string_view::npos ? fileText.size() : end;
    std::string_view line = fileText.substr(start, end - start);
    start = end + 1;
    // The file is read in binary, so a CRLF ending leaves its carriage return here, where it would
    // otherwise join the definition text.
    if (line.ends_with('\r')) {
      line.remove_suffix(1);
    }
    if (line.empty() || line.front() == '#') {
      continue;
    }
    if (std::optional<UnitDefinition> definition = ParseLine(line)) {
      // try_emplace leaves an existing entry untouched, which makes the first line win.
      m_definitions.try_emplace({definition->category, definition->slot}, std::move(*definition));
    }
  }
}

std::optional<std::string_view> UnitDefinitions::Find(int category, int slot, std::string_view name,
                                                      std::string_view factor) const {
  const auto found = m_definitions.find({category, slot});
  if (found == m_definitions.end() || found->second.name != name || found->second.factor != factor) {
    return std::nullopt;
  }
  // The view points into this object's map, so it must not outlive the object.
  return found->second.text;
}

std::optional<UnitDefinitions> ReadUnitDefinitions(const std::string& path) {
  // A folder opens as a stream too, and then reads as nothing.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) {
    return std::nullopt;
  }
  return UnitDefinitions(text);
}

}  // namespace converter
