// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/definition_tool_tip.h"

#include <gtest/gtest.h>

#include <QTextDocument>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue_source.h"
#include "converter/category.h"
#include "data_file_image.h"
#include "support/shipped_catalogue.h"
#include "support/temp_data_file.h"
#include "unit_definitions_text.h"

namespace converter {
namespace {

// The shipped data file and definitions.txt, both made from the catalogue source as
// the build makes them.
class Shipped : public ::testing::Test {
 protected:
  void SetUp() override {
    const catalogue::Catalogue shipped = testing_support::ShippedCatalogue(VRM_CATALOGUE_SOURCES);
    m_data.SetContent(catalogue::BytesFromImage(catalogue::BuildImage(shipped)));
    m_definitions = UnitDefinitions(catalogue::WriteDefinitions(shipped));
    ASSERT_TRUE(m_file.Open(m_data.Path()).ok());
  }

  CategorySlots Slots(int category) const {
    CategorySlots units;
    EXPECT_TRUE(LoadCategorySlots(m_file, category, units).ok());
    return units;
  }

  testing_support::TempDataFile m_data;
  store::DataFile m_file;
  UnitDefinitions m_definitions;
};

TEST_F(Shipped, EveryShownUnitAsReadFromTheFileHasItsDefinition) {
  const format::Regional us = format::Regional::usEnglish();
  for (int category = 1; category <= store::kCategoryCount; ++category) {
    const CategorySlots units = Slots(category);
    for (const int slot : ShownSlots(units, us)) {
      EXPECT_FALSE(
          DefinitionToolTip(m_definitions, category, slot, units[static_cast<std::size_t>(slot)]).isEmpty())
          << "category " << category << " slot " << slot << ": "
          << units[static_cast<std::size_t>(slot)].Name;
    }
  }
}

TEST_F(Shipped, TheFootShowsItsDefinitionUntilItIsEdited) {
  const CategorySlots length = Slots(1);
  const auto foot = std::find_if(length.begin(), length.end(),
                                 [](const store::UnitRecord& unit) { return unit.Name == "Foot (ft)"; });
  ASSERT_NE(foot, length.end());
  const int slot = static_cast<int>(foot - length.begin());
  const QString tip = DefinitionToolTip(m_definitions, 1, slot, *foot);
  EXPECT_TRUE(Qt::mightBeRichText(tip));  // so that it wraps
  QTextDocument shown;
  shown.setHtml(tip);
  EXPECT_TRUE(shown.toPlainText().startsWith("Foot (ft): 0.3048 × Metre (m) exactly"))
      << shown.toPlainText().toStdString();

  store::UnitRecord renamed = *foot;
  renamed.Name = "Feet";
  store::UnitRecord refactored = *foot;
  refactored.Value = "3.28";
  for (const store::UnitRecord& edited : {renamed, refactored}) {
    EXPECT_TRUE(DefinitionToolTip(m_definitions, 1, slot, edited).isEmpty())
        << edited.Name << " " << edited.Value;
  }
}

}  // namespace
}  // namespace converter
