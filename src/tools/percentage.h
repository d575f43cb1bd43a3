// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "format/format.h"
#include "store/data_file.h"
#include "store/records.h"

namespace tools {

template <typename Text>
using PerComponent = std::array<Text, store::kComponentCount>;

// The display pattern a decimals choice selects: "0" to "14" give "##,##0%" to
// "##,##0.00000000000000%"; any other text (also "", "04" and "15") gives "Percent".
std::string DeterminDecimalPercent(std::string_view decimalsChoice);

// The figures of the sheet: weights as typed, and the percentages and total shown.
struct PercentageFigures {
  PerComponent<std::string> weights;
  PerComponent<std::string> percentages;
  std::string total;
};

// Shows the total of the weights that are numbers and each such weight's share of it
// in `pattern`; a weight that is no number gets an empty percentage. With a total of
// 0 the numeric rows keep the percentages they showed. Weights 1, 1, 2 with "4" ->
// "25.0000%", "25.0000%", "50.0000%", total "4".
void RecomputePercentages(PercentageFigures& figures, std::string_view pattern,
                          const format::Regional& regional);

// One recipe as stored in records 2 to 26.
struct Recipe {
  std::string title;
  std::string decimalsChoice;
  PerComponent<std::string> names;
  PerComponent<std::string> weights;
};

// Reads records 2 to 26 into the recipe. A record that cannot be read leaves its
// texts as they were and the reading goes on; the first failure is returned.
[[nodiscard]] store::Status LoadRecipe(const store::DataFile& file, Recipe& recipe);

// Writes records 2 to 26 as one save (store::WriteRecords).
[[nodiscard]] store::Status SaveRecipe(store::DataFile& file, const Recipe& recipe);

}  // namespace tools
