// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The definitions of the units that come with the program, from definitions.txt
// beside the data file. One line a unit, tab-separated:
//
//   1	10	Foot (ft)	3.28083989501312	Foot (ft): 0.3048 × Metre (m) exactly; ...
//
// category (1-96), slot (0-31), the name and the factor text the data file ships the
// unit with, and the definition. A tab, line break or backslash inside a field is
// written \t, \n, \r or \\. Lines starting with '#' are comments.
namespace converter {

struct UnitDefinition {
  int category = 0;
  int slot = 0;
  std::string name;
  std::string factor;
  std::string text;
  bool operator==(const UnitDefinition&) const = default;
};

// The line for one unit, without its line break.
std::string DefinitionLine(const UnitDefinition& definition);

class UnitDefinitions {
 public:
  UnitDefinitions() = default;
  // Lines not of the form above are skipped; of two lines for one slot the first counts.
  explicit UnitDefinitions(std::string_view fileText);

  // The definition of the unit in `slot` of `category` while its name and its stored
  // factor (with a point, as in the data file) are still the shipped ones: a renamed or
  // re-factored unit, or one the user added, has none rather than a wrong one.
  std::optional<std::string_view> Find(int category, int slot, std::string_view name,
                                       std::string_view factor) const;

  std::size_t size() const { return m_definitions.size(); }

 private:
  std::map<std::pair<int, int>, UnitDefinition> m_definitions;
};

// Nothing when the file cannot be read.
std::optional<UnitDefinitions> ReadUnitDefinitions(const std::string& path);

}  // namespace converter
