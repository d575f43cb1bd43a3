// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "format/format.h"
#include "store/data_file.h"

namespace converter {

// A shown unit of the catalogue and where the converter shows it.
struct FoundUnit {
  std::string display;  // "Furlong - Length (Unit 1)"
  int category = 0;     // 1-96
  int group = 0;        // 1-8
  int row = 0;          // 0-31, after compaction: the row whose value box shows the unit
  bool operator==(const FoundUnit&) const = default;
};

// The shown units of all 96 categories, for finding one by a part of its name.
class UnitSearch {
 public:
  // Replaces the index with what the file holds now: titles, unit slots and group
  // captions. A record that cannot be read counts as empty (a category without it
  // loses that unit) and the reading goes on; the first failure is returned.
  store::Status Load(const store::DataFile& file, const format::Regional& regional);

  // Every unit whose name contains `typed`, ignoring case and accents ("Angstrom"
  // finds "Ångström", "strasse" finds "Straße"). Names where it begins a word come
  // first, then the rest, each part in catalogue order. Blank text finds nothing.
  std::vector<FoundUnit> Find(std::string_view typed) const;

  std::size_t UnitCount() const { return m_units.size(); }

 private:
  struct Entry {
    FoundUnit unit;
    std::string foldedName;
  };
  std::vector<Entry> m_units;
};

// Lower case without accents, for comparing names: "Ångström" -> "angstrom",
// "Æsir" -> "aesir", "m²" -> "m2". Characters the data file cannot hold stay as they are.
std::string FoldForSearch(std::string_view utf8);

// A button caption as the button shows it: "&&" is an ampersand, a single "&" only
// marks the access key ("Fish && &Chips" -> "Fish & Chips").
std::string WithoutAccessKeys(std::string_view caption);

}  // namespace converter
