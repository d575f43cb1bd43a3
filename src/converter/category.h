// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "format/format.h"
#include "store/data_file.h"
#include "store/records.h"

// The records of one category as the converter reads and writes them: a title record
// (Name = title, Value = display choice) and 32 unit slots (Mark = shown flag,
// Name = unit name, Value = factor).
namespace converter {

inline constexpr int kRowCount = store::kUnitSlots;

using CategorySlots = std::array<store::UnitRecord, kRowCount>;

// The check box of a row, stored as the Mark "0", "1" or "2".
enum class CheckState { Unchecked = 0, Checked = 1, Greyed = 2 };

// Text colour of a row's boxes.
enum class TextColour { Black, Red, Magenta, Blue };

// A slot is shown when its Mark reads as a number other than 0; a blank or
// non-numeric Mark hides it.
bool IsShown(const store::UnitRecord& slot, const format::Regional& regional);

// The check box for a slot: a hidden slot is unchecked, a shown one greyed when its
// Mark reads as the whole number 2 and checked otherwise, so that saving a shown unit
// never hides it ("0.4" and "7" are shown and stay shown).
CheckState CheckStateOf(const store::UnitRecord& slot, const format::Regional& regional);

// The slots that fill the rows in normal mode, in slot order: the j-th shown slot
// lands in row j whatever hidden slots precede it.
std::vector<int> ShownSlots(const CategorySlots& slots, const format::Regional& regional);

// True when the factor reads as exactly 1: the category's base unit.
bool IsBaseFactor(std::string_view factor, const format::Regional& regional);

// The colour a loaded unit gets: red for the base unit, magenta for an empty factor.
TextColour LoadedColour(std::string_view factor, const format::Regional& regional);

// Factors are stored with a point as the decimal separator and no grouping whatever
// the region, so a data file reads the same everywhere (the shipped one included);
// the factor boxes show and take them in the user's form. With a decimal comma,
// "0.3048" shows as "0,3048" and "1.234,5" is stored as "1234.5". Where the region's
// separator is the point, and for texts that are not such numbers, nothing changes.
std::string FactorForDisplay(std::string_view stored, const format::Regional& regional);
std::string FactorForStorage(std::string_view shown, const format::Regional& regional);

// The records a save writes; texts longer than their field are cut when written.
store::UnitRecord TitleRecord(std::string title, std::string choice);
store::UnitRecord SlotRecord(CheckState check, std::string name, std::string factor);

// Reads the 32 unit slots of category `category` (1-96). A slot that cannot be read
// stays an empty record, so it counts as hidden, and the reading goes on; the first
// failure is returned.
[[nodiscard]] store::Status LoadCategorySlots(const store::DataFile& file, int category,
                                              CategorySlots& units);

// Reads the title record, then the slots as LoadCategorySlots does. A title that cannot
// be read stays as it was.
[[nodiscard]] store::Status LoadCategory(const store::DataFile& file, int category, store::UnitRecord& title,
                                         CategorySlots& units);

// Writes the title record and the 32 slots as one save (store::WriteRecords).
[[nodiscard]] store::Status SaveCategory(store::DataFile& file, int category, const store::UnitRecord& title,
                                         const CategorySlots& units);

// Where the main window shows category `category` among its 12 category buttons while
// group `group` is current: 1-12, or nothing when the category is not in that group.
std::optional<int> CategoryButtonPosition(int category, int group);

}  // namespace converter
