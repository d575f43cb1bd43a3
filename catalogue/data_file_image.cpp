// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_file_image.h"

#include <algorithm>

#include "converter/readable_display.h"
#include "exact_number.h"
#include "store/code_page.h"

namespace catalogue {
namespace {

store::RecordBytes& At(Image& image, int record) { return image[static_cast<std::size_t>(record - 1)]; }

store::RecordBytes Get(const Image& image, int record) {
  return record <= static_cast<int>(image.size()) ? image[static_cast<std::size_t>(record - 1)]
                                                  : store::RecordBytes{};
}

template <typename Record>
Record Read(const Image& image, int record) {
  return store::Decode<Record>(Get(image, record));
}

const store::UnitRecord kEmptySlot{"0", "", ""};

}  // namespace

Image BuildImage(const Catalogue& catalogue) {
  Image image(store::kLastRecord, store::RecordBytes{});
  store::HeaderRecord header;
  header.Signature = catalogue.signature;
  At(image, store::kHeaderRecord) = store::Encode(header);
  At(image, store::kSheetTitleRecord) =
      store::Encode(store::UnitRecord{"", catalogue.sheetTitle, catalogue.sheetDecimals});
  for (int i = 0; i < store::kComponentCount; ++i) {
    const Component component = i < static_cast<int>(catalogue.components.size())
                                    ? catalogue.components[static_cast<std::size_t>(i)]
                                    : Component{};
    At(image, store::kFirstComponentRecord + i) =
        store::Encode(store::UnitRecord{"", component.name, component.weight});
  }
  At(image, store::kWindowRecord) = store::Encode(store::WindowRecord{catalogue.left, catalogue.top, {}});
  At(image, store::kClockRecord) = store::Encode(catalogue.clock);
  for (int g = 1; g <= store::kGroupCount; ++g) {
    At(image, store::GroupNameRecord(g)) =
        store::Encode(store::UnitRecord{"", catalogue.groupNames[g - 1], ""});
  }
  for (int n = 1; n <= store::kCategoryCount; ++n) {
    const auto found = catalogue.categories.find(n);
    const Category category = found == catalogue.categories.end() ? Category{} : found->second;
    At(image, store::CategoryTitleRecord(n)) =
        store::Encode(store::UnitRecord{"1", category.title, category.display});
    for (int s = 0; s < store::kUnitSlots; ++s) {
      store::UnitRecord slot = kEmptySlot;
      if (s < static_cast<int>(category.units.size())) {
        const Unit& unit = category.units[static_cast<std::size_t>(s)];
        slot = {unit.mark, unit.name, unit.factorText};
      }
      At(image, store::UnitSlotRecord(n, s)) = store::Encode(slot);
    }
  }
  return image;
}

Image ImageFromBytes(const std::string& bytes) {
  Image image((bytes.size() + store::kRecordSize - 1) / store::kRecordSize, store::RecordBytes{});
  std::copy(bytes.begin(), bytes.end(), reinterpret_cast<char*>(image.data()));
  return image;
}

std::string BytesFromImage(const Image& image) {
  return std::string(reinterpret_cast<const char*>(image.data()), image.size() * store::kRecordSize);
}

Catalogue ReadImage(const Image& image) {
  Catalogue catalogue;
  std::string signature = Read<store::HeaderRecord>(image, store::kHeaderRecord).Signature;
  signature.erase(std::find(signature.begin(), signature.end(), '\0'), signature.end());
  catalogue.signature = store::Windows1252ToUtf8(signature);
  const auto window = Read<store::WindowRecord>(image, store::kWindowRecord);
  catalogue.left = window.Left;
  catalogue.top = window.Top;
  catalogue.clock = Read<store::ClockRecord>(image, store::kClockRecord);
  const auto sheet = Read<store::UnitRecord>(image, store::kSheetTitleRecord);
  catalogue.sheetTitle = sheet.Name;
  catalogue.sheetDecimals = sheet.Value;
  for (int i = 0; i < store::kComponentCount; ++i) {
    const auto record = Read<store::UnitRecord>(image, store::kFirstComponentRecord + i);
    catalogue.components.push_back({record.Name, record.Value});
  }
  while (!catalogue.components.empty() && catalogue.components.back().name.empty() &&
         catalogue.components.back().weight.empty()) {
    catalogue.components.pop_back();
  }
  for (int g = 1; g <= store::kGroupCount; ++g) {
    catalogue.groupNames[g - 1] = Read<store::UnitRecord>(image, store::GroupNameRecord(g)).Name;
  }
  for (int n = 1; n <= store::kCategoryCount; ++n) {
    const auto title = Read<store::UnitRecord>(image, store::CategoryTitleRecord(n));
    Category& category = catalogue.categories[n];
    category.title = title.Name;
    category.display = title.Value;
    for (int s = 0; s < store::kUnitSlots; ++s) {
      const auto slot = Read<store::UnitRecord>(image, store::UnitSlotRecord(n, s));
      category.units.push_back({slot.Mark, slot.Name, "", slot.Value, "", ""});
    }
    while (!category.units.empty() && category.units.back().mark == kEmptySlot.Mark &&
           category.units.back().name.empty() && category.units.back().factorText.empty()) {
      category.units.pop_back();
    }
  }
  return catalogue;
}

std::string Problem::ToString() const {
  return (record == 0 ? std::string("file") : "record " + std::to_string(record)) + ": " + message;
}

std::vector<Problem> CheckImage(const std::string& bytes) {
  std::vector<Problem> problems;
  if (bytes.size() % store::kRecordSize != 0) {
    problems.push_back(
        {0, "its " + std::to_string(bytes.size()) + " bytes are not a whole number of 60-byte records"});
  }
  const std::size_t records = bytes.size() / store::kRecordSize;
  if (records < static_cast<std::size_t>(store::kLastRecord)) {
    problems.push_back(
        {static_cast<int>(records + 1),
         "the file ends here, after " + std::to_string(records) + " records; a complete file holds 4833"});
  }
  const Image image = ImageFromBytes(bytes);
  const auto header = Read<store::HeaderRecord>(image, store::kHeaderRecord);
  if (!store::HasSignature(header)) {
    problems.push_back({store::kHeaderRecord, "the signature is not \"VRMD9803\""});
  }
  for (int n = 1; n <= store::kCategoryCount; ++n) {
    const std::string title = Read<store::UnitRecord>(image, store::CategoryTitleRecord(n)).Name;
    const std::string category = "category " + std::to_string(n) + " \"" + title + "\"";
    std::vector<int> baseRecords;
    int shown = 0;
    for (int s = 0; s < store::kUnitSlots; ++s) {
      const int record = store::UnitSlotRecord(n, s);
      const auto slot = Read<store::UnitRecord>(image, record);
      if (!IsShownMark(slot.Mark)) {
        continue;
      }
      ++shown;
      const std::optional<Rational> factor = Rational::FromDecimal(slot.Value);
      if (!factor || factor->IsZero() || factor->IsNegative()) {
        problems.push_back({record, category + ", unit \"" + slot.Name + "\": the factor \"" + slot.Value +
                                        "\" is not a positive number written with a point"});
      } else if (factor->IsOne()) {
        baseRecords.push_back(record);
      }
    }
    if (shown > 0 && baseRecords.empty()) {
      problems.push_back(
          {store::CategoryTitleRecord(n), category + " has no base unit (a shown unit with factor 1)"});
    }
    if (baseRecords.size() > 1) {
      std::string list;
      for (int record : baseRecords) {
        list += (list.empty() ? "" : ", ") + std::to_string(record);
      }
      problems.push_back(
          {store::CategoryTitleRecord(n),
           category + " has " + std::to_string(baseRecords.size()) + " base units, in records " + list});
    }
  }
  return problems;
}

std::vector<Problem> CheckDisplays(const Image& image) {
  // The grouping and the number of characters are the same in every region.
  const format::Regional regional = format::Regional::usEnglish();
  std::vector<Problem> problems;
  for (int n = 1; n <= store::kCategoryCount; ++n) {
    const auto title = Read<store::UnitRecord>(image, store::CategoryTitleRecord(n));
    converter::CategorySlots slots;
    for (int s = 0; s < store::kUnitSlots; ++s) {
      slots[static_cast<std::size_t>(s)] = Read<store::UnitRecord>(image, store::UnitSlotRecord(n, s));
    }
    const std::vector<converter::UnreadableValue> unreadable =
        converter::UnreadableValues(slots, title.Value, regional);
    if (unreadable.empty()) {
      continue;
    }
    std::string message = "category " + std::to_string(n) + " \"" + title.Name + "\": display \"" +
                          title.Value + "\" hides " + std::to_string(unreadable.size()) + " of its units:";
    for (const converter::UnreadableValue& value : unreadable) {
      message += (&value == &unreadable.front() ? " " : ", ") + value.name + " shows " + value.shown +
                 (value.tooWide ? " (wider than its box)" : " (fewer than 3 significant digits)");
    }
    const std::optional<std::string> better = converter::ReadableDisplayChoice(slots, regional);
    message += better ? "; display \"" + *better + "\" shows them all" : "; no display choice shows them all";
    problems.push_back({store::CategoryTitleRecord(n), message});
  }
  return problems;
}

}  // namespace catalogue
