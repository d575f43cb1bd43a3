// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "store/records.h"

// The readable form of a data file: one line per record that matters, one unit a line.
//
//   signature | VRMD9803
//   window    | -1 | -1                        main window Left and Top in twips
//   clock     | name | birth date | birth time
//   sheet     | title | decimals choice         percentage sheet, then up to 24:
//   component | name | weight
//   group     | 1 | Unit 1                      group number and button caption
//   category  | 1 | Length | 4                  number, title, display choice
//   density   | 125 g per uscup | citation      ingredient categories only
//   unit      | 1 | Foot (ft) | 0.3048 | ft | International yard and pound agreement, 1959
//
// A unit line holds the Mark text ("1" shown, "0" hidden), the name, the size and, for
// checking, a GNU Units expression of the unit and where the definition comes from.
// The size is an exact expression (exact_number.h) in the category's base unit, the
// unit whose size is 1; the factor stored is 1 / size. "factor 3.28083989501312"
// instead of a size stores that text as it stands (a dump has nothing else). Units
// take the slots 0-31 in order; slots after the last unit are hidden and empty.
// In a density category, `density` in a units expression stands for that density.
//
// '#' starts a comment; '\' escapes '|', '#', '\' and writes "\n", "\r", "\t", "\xHH".
namespace catalogue {

struct Unit {
  std::string mark;
  std::string name;
  std::string size;  // exact expression; empty when factorText is given as it stands
  std::string factorText;
  std::string unitsExpression;
  std::string source;
};

struct Density {
  std::string figure;  // "125 g per uscup"
  std::string citation;
};

struct Category {
  std::string title;
  std::string display;
  std::optional<Density> density;
  std::vector<Unit> units;
};

struct Component {
  std::string name;
  std::string weight;
};

struct Catalogue {
  std::string signature = store::kSignature;
  std::int16_t left = -1;
  std::int16_t top = -1;
  store::ClockRecord clock;
  std::string sheetTitle;
  std::string sheetDecimals;
  std::vector<Component> components;
  std::array<std::string, store::kGroupCount> groupNames;
  std::map<int, Category> categories;  // by category number 1-96
};

struct SourceError {
  std::string file;
  int line = 0;
  std::string message;
  std::string ToString() const;
};

// Reads source text into `catalogue`, adding to what earlier files gave it, and
// computes the factor texts from the sizes. Errors name the file and line.
void ParseSource(const std::string& text, const std::string& fileName, Catalogue& catalogue,
                 std::vector<SourceError>& errors);

// The source text that parses back into the same records.
std::string WriteSource(const Catalogue& catalogue);

// A slot is shown when its Mark reads as a number other than 0: "1", "2"; not "0", "".
bool IsShownMark(const std::string& mark);

// The groups and their categories, for the read-me document.
std::string WriteListing(const Catalogue& catalogue);

}  // namespace catalogue
