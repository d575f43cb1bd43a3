// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/category.h"

#include <utility>

#include "store/record_writes.h"

namespace converter {

bool IsShown(const store::UnitRecord& slot, const format::Regional& regional) {
  const auto mark = format::ConvertToNumber(slot.Mark, regional);
  return mark.has_value() && *mark != 0;
}

CheckState CheckStateOf(const store::UnitRecord& slot, const format::Regional& regional) {
  if (!IsShown(slot, regional)) {
    return CheckState::Unchecked;
  }
  const auto mark = format::ConvertToInteger(slot.Mark, regional);
  return mark == 2 ? CheckState::Greyed : CheckState::Checked;
}

std::vector<int> ShownSlots(const CategorySlots& slots, const format::Regional& regional) {
  std::vector<int> shown;
  shown.reserve(slots.size());
  for (int s = 0; s < kRowCount; ++s) {
    if (IsShown(slots[static_cast<std::size_t>(s)], regional)) {
      shown.push_back(s);
    }
  }
  return shown;
}

bool IsBaseFactor(std::string_view factor, const format::Regional& regional) {
  const auto value = format::ConvertToNumber(factor, regional);
  return value.has_value() && *value == 1;
}

TextColour LoadedColour(std::string_view factor, const format::Regional& regional) {
  if (IsBaseFactor(factor, regional)) {
    return TextColour::Red;
  }
  return factor.empty() ? TextColour::Magenta : TextColour::Black;
}

store::UnitRecord TitleRecord(std::string title, std::string choice) {
  return {"1", std::move(title), std::move(choice)};
}

namespace {

// Digits with an optional sign, point and exponent: "-2.5E-07".
bool IsPointForm(std::string_view text) {
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      ++i;
    }
    return i > start;
  };
  if (i < text.size() && text[i] == '-') {
    ++i;
  }
  if (!digits()) {
    return false;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    if (!digits()) {
      return false;
    }
  }
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      ++i;
    }
    if (!digits()) {
      return false;
    }
  }
  return i == text.size();
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  std::size_t start = 0;
  for (std::size_t found = text.find(from); !from.empty() && found != std::string_view::npos;
       found = text.find(from, start)) {
    result.append(text.substr(start, found - start)).append(to);
    start = found + from.size();
  }
  return result.append(text.substr(start));
}

bool UsesPoint(const format::Regional& regional) { return regional.decimalSeparator == "."; }

}  // namespace

std::string FactorForDisplay(std::string_view stored, const format::Regional& regional) {
  if (UsesPoint(regional) || !IsPointForm(stored)) {
    return std::string(stored);
  }
  return ReplaceAll(stored, ".", regional.decimalSeparator);
}

std::string FactorForStorage(std::string_view shown, const format::Regional& regional) {
  if (UsesPoint(regional) || !format::ConvertToNumber(shown, regional)) {
    return std::string(shown);
  }
  const std::string pointForm = ReplaceAll(
      ReplaceAll(store::TrimSpaces(shown), regional.thousandsSeparator, ""), regional.decimalSeparator, ".");
  return IsPointForm(pointForm) ? pointForm : std::string(shown);
}

store::UnitRecord SlotRecord(CheckState check, std::string name, std::string factor) {
  return {std::to_string(static_cast<int>(check)), std::move(name), std::move(factor)};
}

namespace {

// Fills the slots from a block that holds them; see LoadCategorySlots.
store::Status SlotsFrom(const store::RecordBlock& block, int category, CategorySlots& units) {
  store::Status first = store::Status::Ok();
  for (int s = 0; s < kRowCount; ++s) {
    auto read = block.Read<store::UnitRecord>(store::UnitSlotRecord(category, s));
    if (!read.ok() && first.ok()) {
      first = read.status;
    }
    units[static_cast<std::size_t>(s)] = std::move(read.record);
  }
  return first;
}

}  // namespace

store::Status LoadCategorySlots(const store::DataFile& file, int category, CategorySlots& units) {
  return SlotsFrom(file.ReadRecords(store::UnitSlotRecord(category, 0), kRowCount), category, units);
}

store::Status LoadCategory(const store::DataFile& file, int category, store::UnitRecord& title,
                           CategorySlots& units) {
  const store::RecordBlock block = file.ReadRecords(store::CategoryTitleRecord(category), 1 + kRowCount);
  auto read = block.Read<store::UnitRecord>(store::CategoryTitleRecord(category));
  if (read.ok()) {
    title = std::move(read.record);
  }
  store::Status slotsRead = SlotsFrom(block, category, units);
  return read.ok() ? slotsRead : read.status;
}

store::Status SaveCategory(store::DataFile& file, int category, const store::UnitRecord& title,
                           const CategorySlots& units) {
  std::array<store::RecordImage, 1 + kRowCount> images;
  images[0] = {store::CategoryTitleRecord(category), store::Encode(title)};
  for (int s = 0; s < kRowCount; ++s) {
    images[static_cast<std::size_t>(s) + 1] = {store::UnitSlotRecord(category, s),
                                               store::Encode(units[static_cast<std::size_t>(s)])};
  }
  return store::WriteRecords(file, images);
}

std::optional<int> CategoryButtonPosition(int category, int group) {
  const int position = category - store::kCategoriesPerGroup * group + store::kCategoriesPerGroup;
  if (position < 1 || position > store::kCategoriesPerGroup) {
    return std::nullopt;
  }
  return position;
}

}  // namespace converter
