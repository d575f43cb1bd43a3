// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/unit_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue_source.h"
#include "data_file_image.h"
#include "store/data_file.h"
#include "support/shipped_catalogue.h"
#include "support/temp_data_file.h"

namespace converter {
namespace {

const format::Regional kUs = format::Regional::usEnglish();

// Three categories in three groups, with hidden units, accents and a two-line title.
class UnitSearchTest : public ::testing::Test {
 protected:
  // Opens the file first and writes the records into it afterwards. Nothing is searchable yet:
  // each test calls Load itself, after these writes. If the open fails, GoogleTest skips the test
  // body.
  void SetUp() override {
    ASSERT_TRUE(m_file.Open(m_data.Path()).ok());
    GroupName(1, "Unit 1");
    // A single ampersand marks an access key and a doubled one stands for a real ampersand, so
    // results show this caption as "Kitchen & Bath".
    GroupName(2, "&Kitchen && Bath");
    GroupName(3, "");
    GroupName(8, "Old Measures");
    // The slot with mark "0" sits between shown units, so slot and row numbers part from there on:
    // Furlong is in slot 3 but in row 2. The accented names exercise the folding of letters.
    Category(1, "Length",
             {{"1", "Metre (m)", "1"},
              {"1", "Kilometre (km)", "0.001"},
              {"0", "Furlong (hidden copy)", "0.00497"},
              {"1", "Furlong", "0.00497096953789867"},
              {"", "Blank-marked furlong", "0.005"},
              {"1", "Ångström (Å)", "1E10"},
              {"1", "Micrometre (µm)", "1E6"},
              {"1", "Square metre (m²)", "1"}});
    // The line break in the title must come out as one space, giving "Fuel consumption" in the
    // results.
    Category(14, "Fuel\r\nconsumption",
             {{"0", "", ""}, {"1", "Litres per 100 km", "1"}, {"1", "Furlongs per gallon", "2"}});
    Category(25, "Cooking", {{"1", "Gill (imperial)", "1"}});  // group 3 has no caption
    // The mark "2" counts as shown, just as "1" does, so the second unit is found and takes row 1.
    Category(96, "Old", {{"1", "Maß (Bavarian)", "1"}, {"2", "Læst (Danish)", "0.5"}});
  }

  // Writes the title and then one record for each listed slot, starting at slot 0. Slots after the
  // end of the list are left as they were, so a shorter list on a second call does not clear the
  // old units behind it.
  void Category(int category, const std::string& title, const std::vector<store::UnitRecord>& slots) const {
    m_data.Write(store::CategoryTitleRecord(category), store::UnitRecord{"1", title, "4"});
    for (std::size_t s = 0; s < slots.size(); ++s) {
      m_data.Write(store::UnitSlotRecord(category, static_cast<int>(s)), slots[s]);
    }
  }
  void GroupName(int group, const std::string& caption) const {
    m_data.Write(store::GroupNameRecord(group), store::UnitRecord{"", caption, ""});
  }

  // Keeps the order in which Find returns the units, because the ranking is part of what the tests
  // compare.
  std::vector<std::string> Displays(const std::string& typed) const {
    std::vector<std::string> displays;
    for (const FoundUnit& unit : m_search.Find(typed)) {
      displays.push_back(unit.display);
    }
    return displays;
  }

  // Declared before the data file object so that it is built first and destroyed last; the file on
  // disk then outlives the object that has it open.
  testing_support::TempDataFile m_data;
  store::DataFile m_file;
  UnitSearch m_search;
};

// Name and typed text are folded alike, so "mass" and "maß" find the same unit. Blanks around the
// typed text are dropped, while one inside it counts, as in "100 km". Only unit names are
// searched: "Length" is a category title and finds nothing. Both code points for the micro sign,
// U+00B5 and the Greek U+03BC, find the micrometre.
TEST_F(UnitSearchTest, FindsShownUnitsByAnyPartOfTheirNameWordStartsFirst) {
  ASSERT_TRUE(m_search.Load(m_file, kUs).ok());
  // A result reads as unit name, category title and group caption, with the caption in brackets.
  const std::string length = " - Length (Unit 1)";
  const std::string fuel = " - Fuel consumption (Kitchen & Bath)";
  const std::string old = " - Old (Old Measures)";
  struct Case {
    const char* typed;
    std::vector<std::string> found;
  };
  const Case cases[] = {
      {"furl", {"Furlong" + length, "Furlongs per gallon" + fuel}},
      {"FURLONG", {"Furlong" + length, "Furlongs per gallon" + fuel}},
      {"  furl ", {"Furlong" + length, "Furlongs per gallon" + fuel}},
      // Word starts across the catalogue first, then the matches inside words.
      {"metre",
       {"Metre (m)" + length, "Square metre (m²)" + length, "Kilometre (km)" + length,
        "Micrometre (µm)" + length}},
      {"km", {"Kilometre (km)" + length, "Litres per 100 km" + fuel}},
      {"per", {"Litres per 100 km" + fuel, "Furlongs per gallon" + fuel, "Gill (imperial) - Cooking"}},
      {"angstrom", {"Ångström (Å)" + length}},
      {"ÅNGSTRÖM", {"Ångström (Å)" + length}},
      {"mass", {"Maß (Bavarian)" + old}},
      {"maß", {"Maß (Bavarian)" + old}},
      {"laest", {"Læst (Danish)" + old}},
      {"m2", {"Square metre (m²)" + length}},
      {"µm", {"Micrometre (µm)" + length}},
      {"\u03BCm", {"Micrometre (µm)" + length}},
      {"100 km", {"Litres per 100 km" + fuel}},
      {"hidden", {}},
      {"blank", {}},
      {"Length", {}},
      {"", {}},
      {"   ", {}},
      {"\u0142", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "typed \"" << c.typed << '"');
    EXPECT_EQ(Displays(c.typed), c.found);
  }
}

// The three numbers after the display text are category, group and row. The row counts shown units
// only, from 0, so it is not the slot number.
TEST_F(UnitSearchTest, EachUnitSaysWhereTheConverterShowsIt) {
  ASSERT_TRUE(m_search.Load(m_file, kUs).ok());
  // Slot 3 lands in row 2 past the hidden slot 2; slot 1 of category 14 in row 0.
  EXPECT_EQ(m_search.Find("furlong"),
            (std::vector<FoundUnit>{{"Furlong - Length (Unit 1)", 1, 1, 2},
                                    {"Furlongs per gallon - Fuel consumption (Kitchen & Bath)", 14, 2, 1}}));
  // Without a group caption the brackets are left out of the text, but the group number is still
  // given.
  EXPECT_EQ(m_search.Find("gill"), (std::vector<FoundUnit>{{"Gill (imperial) - Cooking", 25, 3, 0}}));
  EXPECT_EQ(m_search.Find("læst"),
            (std::vector<FoundUnit>{{"Læst (Danish) - Old (Old Measures)", 96, 8, 1}}));
}

TEST_F(UnitSearchTest, ReadingAgainFindsRenamedAndNewlyShownUnits) {
  ASSERT_TRUE(m_search.Load(m_file, kUs).ok());
  // Replaces only slots 0 to 3. Slot 2 is now shown, which moves slot 3, now Stadion, from row 2
  // to row 3; the units in the later slots stay in the file.
  Category(1, "Length",
           {{"1", "Metre (m)", "1"},
            {"1", "Kilometre (km)", "0.001"},
            {"1", "Furlong (hidden copy)", "0.00497"},
            {"1", "Stadion", "0.00540"}});
  // The search answers from what it read at the last Load, so a change in the file stays unseen
  // until Load runs again.
  EXPECT_TRUE(Displays("stadion").empty());
  ASSERT_TRUE(m_search.Load(m_file, kUs).ok());
  EXPECT_EQ(m_search.Find("stadion"), (std::vector<FoundUnit>{{"Stadion - Length (Unit 1)", 1, 1, 3}}));
  EXPECT_EQ(Displays("furlong"),
            (std::vector<std::string>{"Furlong (hidden copy) - Length (Unit 1)",
                                      "Furlongs per gallon - Fuel consumption (Kitchen & Bath)"}));
}

// Belongs to a suite of its own name, because GoogleTest does not let TEST and TEST_F share one.
// The file object was never opened, so Load must fail with a message and leave nothing to find.
TEST(UnitSearch, AFileThatCannotBeReadFindsNothingAndSaysWhy) {
  store::DataFile closed;
  UnitSearch search;
  const store::Status status = search.Load(closed, kUs);
  EXPECT_FALSE(status.ok());
  EXPECT_FALSE(status.message().empty());
  EXPECT_TRUE(search.Find("m").empty());
}

// One letter may fold to two, as ß becomes ss, so folded text can differ in length from its
// source. The signs × and ÷ lie among the accented letters in Latin-1 and must stay as they are.
// Bytes that are not valid UTF-8 pass through unchanged, including a lead byte at the very end
// with nothing after it.
TEST(UnitSearch, FoldingAndCaptions) {
  struct Case {
    const char* text;
    const char* folded;
  };
  const Case folds[] = {
      {"Ångström", "angstrom"},
      {"Straße", "strasse"},
      {"ÆØÅ æøå", "aeoa aeoa"},
      {"Œuvre Šilt Žebra", "oeuvre silt zebra"},
      {"Ÿ ÿ ƒ", "y y f"},
      {"Þorn ð", "thorn d"},
      {"m² m³ 10¹", "m2 m3 101"},
      {"5 × 3 ÷ 2", "5 × 3 ÷ 2"},
      {"µ", "µ"},
      {"\xFF\xB2\xC3", "\xFF\xB2\xC3"},
  };
  for (const Case& c : folds) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FoldForSearch(c.text), c.folded);
  }
  EXPECT_EQ(WithoutAccessKeys("&Kitchen && Bath"), "Kitchen & Bath");
  // No character follows the last ampersand, so it marks no access key and is kept.
  EXPECT_EQ(WithoutAccessKeys("Unit 1&"), "Unit 1&");
}

// The data file as the build ships it, made afresh from the catalogue source.
TEST(UnitSearch, ShippedCatalogueFindsFurlongFirst) {
  const catalogue::Catalogue shipped = testing_support::ShippedCatalogue(VRM_CATALOGUE_SOURCES);
  const testing_support::TempDataFile data;
  // The catalogue is built into an image, turned into bytes and put in the temporary file before
  // the file is opened, so the search reads it as it would read a data file on disk.
  data.SetContent(catalogue::BytesFromImage(catalogue::BuildImage(shipped)));
  store::DataFile file;
  ASSERT_TRUE(file.Open(data.Path()).ok());

  UnitSearch search;
  ASSERT_TRUE(search.Load(file, kUs).ok());
  const std::vector<FoundUnit> found = search.Find("furl");
  // Calling front on an empty vector is undefined, so the test must stop here if nothing was
  // found.
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(found.front().display, "Furlong - Length (Unit 1)");
  EXPECT_EQ(found.front().category, 1);
  EXPECT_EQ(found.front().group, 1);
  // Depends on the shipped catalogue: adding, hiding or moving a unit ahead of Furlong in its
  // category changes this number.
  EXPECT_EQ(found.front().row, 20);
}

}  // namespace
}  // namespace converter
