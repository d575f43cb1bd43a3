// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/percentage.h"

#include <cmath>
#include <optional>

#include "format/display_choice.h"
#include "store/record_writes.h"
#include "tools/checked_division.h"

namespace tools {
namespace {

// Turns typed weights into percentages of their total, and moves a recipe between memory and its
// block of consecutive records. The title and decimals choice share the first record of the block,
// and each component has one record after it, a layout that loading and saving must both follow.
// The calculation works on texts alone: the caller supplies the weights and the percentages now
// shown, and gets back the texts to show.
store::RecordNumber ComponentRecord(int component) {
  return static_cast<store::RecordNumber>(store::kFirstComponentRecord + component);
}

}  // namespace

std::string DeterminDecimalPercent(std::string_view decimalsChoice) {
  // The optional is tested for presence, not for its number, so a choice of "0" also takes this
  // branch.
  if (const std::optional<int> decimals = format::DecimalsChoice(decimalsChoice)) {
    return format::GroupedPattern(*decimals) + "%";
  }
  return "Percent";
}

void RecomputePercentages(PercentageFigures& figures, std::string_view pattern,
                          const format::Regional& regional) {
  // The parsed weights are kept because the shares need the finished total, which takes a full
  // pass of its own. Weights "1", "x", "3" give total 4 and shares 0.25, none and 0.75.
  PerComponent<std::optional<double>> weights;
  double total = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    weights[i] = format::ConvertToNumber(figures.weights[i], regional);
    // An addition that overflows is skipped, and the total stays as it was.
    if (weights[i] && std::isfinite(total + *weights[i])) {
      total += *weights[i];
    }
  }
  figures.total = format::NumberToText(total, regional);
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (!weights[i]) {
      figures.percentages[i].clear();
      continue;
    }
    // Shown in percent, the share is multiplied by 100, which must stay finite too.
    const double share = Divide(*weights[i], total);
    // When this fails the old text stays, so the caller must fill in the shown percentages
    // beforehand.
    if (std::isfinite(share * 100)) {
      figures.percentages[i] = format::FormatValue(share, pattern, regional);
    }
  }
}

store::Status LoadRecipe(const store::DataFile& file, Recipe& recipe) {
  store::Status first = store::Status::Ok();
  const store::RecordBlock block = file.ReadRecords(store::kSheetTitleRecord, 1 + store::kComponentCount);
  const auto read = [&](store::RecordNumber number, std::string& name, std::string& value) {
    const store::ReadResult<store::UnitRecord> result = block.Read<store::UnitRecord>(number);
    if (!result.ok()) {
      // Later failures do not replace the first one, which is what the caller gets.
      if (first.ok()) {
        first = result.status;
      }
      return;
    }
    name = result.record.Name;
    value = result.record.Value;
  };
  read(store::kSheetTitleRecord, recipe.title, recipe.decimalsChoice);
  for (int i = 0; i < store::kComponentCount; ++i) {
    read(ComponentRecord(i), recipe.names[i], recipe.weights[i]);
  }
  return first;
}

store::Status SaveRecipe(store::DataFile& file, const Recipe& recipe) {
  std::array<store::RecordImage, 1 + store::kComponentCount> images;
  images[0] = {store::kSheetTitleRecord,
               store::Encode(store::UnitRecord{"", recipe.title, recipe.decimalsChoice})};
  for (int i = 0; i < store::kComponentCount; ++i) {
    // Slot 0 holds the title, so component i goes to slot i + 1.
    images[static_cast<std::size_t>(i) + 1] = {
        ComponentRecord(i), store::Encode(store::UnitRecord{"", recipe.names[i], recipe.weights[i]})};
  }
  return store::WriteRecords(file, images);
}

}  // namespace tools
