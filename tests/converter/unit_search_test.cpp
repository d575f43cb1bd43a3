// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/unit_search.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue_source.h"
#include "data_file_image.h"
#include "support/shipped_catalogue.h"

namespace converter {
namespace {

namespace fs = std::filesystem;

const format::Regional kUs = format::Regional::usEnglish();

// A data file of its own in the temporary folder, open for the test: the signature,
// records up to 4833 and nothing else until the test writes it.
class TempDataFile {
 public:
  TempDataFile() {
    std::string name = (fs::temp_directory_path() / "vrm_unit_search_XXXXXX").string();
    ::close(::mkstemp(name.data()));
    m_path = name;
    EXPECT_TRUE(m_file.Open(m_path).ok());
    EXPECT_TRUE(m_file.Write(store::kHeaderRecord, store::HeaderRecord{store::kSignature, {}}).ok());
    EXPECT_TRUE(m_file.Write(store::kLastRecord, store::UnitRecord{}).ok());
  }
  ~TempDataFile() {
    EXPECT_TRUE(m_file.Close().ok());
    fs::remove(m_path);
  }

  store::DataFile& File() { return m_file; }
  const std::string& Path() const { return m_path; }

  void Category(int category, const std::string& title, const std::vector<store::UnitRecord>& slots) {
    EXPECT_TRUE(m_file.Write(store::CategoryTitleRecord(category), store::UnitRecord{"1", title, "4"}).ok());
    for (std::size_t s = 0; s < slots.size(); ++s) {
      EXPECT_TRUE(m_file.Write(store::UnitSlotRecord(category, static_cast<int>(s)), slots[s]).ok());
    }
  }
  void GroupName(int group, const std::string& caption) {
    EXPECT_TRUE(m_file.Write(store::GroupNameRecord(group), store::UnitRecord{"", caption, ""}).ok());
  }

 private:
  std::string m_path;
  store::DataFile m_file;
};

// Three categories in three groups, with hidden units, accents and a two-line title.
class UnitSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_data.GroupName(1, "Unit 1");
    m_data.GroupName(2, "&Kitchen && Bath");
    m_data.GroupName(8, "Old Measures");
    m_data.Category(1, "Length",
                    {{"1", "Metre (m)", "1"},
                     {"1", "Kilometre (km)", "0.001"},
                     {"0", "Furlong (hidden copy)", "0.00497"},
                     {"1", "Furlong", "0.00497096953789867"},
                     {"", "Blank-marked furlong", "0.005"},
                     {"1", "Ångström (Å)", "1E10"},
                     {"1", "Micrometre (µm)", "1E6"},
                     {"1", "Square metre (m²)", "1"}});
    m_data.Category(14, "Fuel\r\nconsumption",
                    {{"0", "", ""}, {"1", "Litres per 100 km", "1"}, {"1", "Furlongs per gallon", "2"}});
    m_data.Category(25, "Cooking", {{"1", "Gill (imperial)", "1"}});  // group 3 has no caption
    m_data.Category(96, "Old", {{"1", "Maß (Bavarian)", "1"}, {"2", "Læst (Danish)", "0.5"}});
  }

  std::vector<std::string> Displays(const std::string& typed) const {
    std::vector<std::string> displays;
    for (const FoundUnit& unit : m_search.Find(typed)) {
      displays.push_back(unit.display);
    }
    return displays;
  }

  TempDataFile m_data;
  UnitSearch m_search;
};

TEST_F(UnitSearchTest, FindsShownUnitsByAnyPartOfTheirNameWordStartsFirst) {
  ASSERT_TRUE(m_search.Load(m_data.File(), kUs).ok());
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

TEST_F(UnitSearchTest, EachUnitSaysWhereTheConverterShowsIt) {
  ASSERT_TRUE(m_search.Load(m_data.File(), kUs).ok());
  // Slot 3 lands in row 2 past the hidden slot 2; slot 1 of category 14 in row 0.
  EXPECT_EQ(m_search.Find("furlong"),
            (std::vector<FoundUnit>{{"Furlong - Length (Unit 1)", 1, 1, 2},
                                    {"Furlongs per gallon - Fuel consumption (Kitchen & Bath)", 14, 2, 1}}));
  EXPECT_EQ(m_search.Find("gill"), (std::vector<FoundUnit>{{"Gill (imperial) - Cooking", 25, 3, 0}}));
  EXPECT_EQ(m_search.Find("læst"),
            (std::vector<FoundUnit>{{"Læst (Danish) - Old (Old Measures)", 96, 8, 1}}));
}

TEST_F(UnitSearchTest, ReadingAgainFindsRenamedAndNewlyShownUnits) {
  ASSERT_TRUE(m_search.Load(m_data.File(), kUs).ok());
  m_data.Category(1, "Length",
                  {{"1", "Metre (m)", "1"},
                   {"1", "Kilometre (km)", "0.001"},
                   {"1", "Furlong (hidden copy)", "0.00497"},
                   {"1", "Stadion", "0.00540"}});
  EXPECT_TRUE(Displays("stadion").empty());
  ASSERT_TRUE(m_search.Load(m_data.File(), kUs).ok());
  EXPECT_EQ(m_search.Find("stadion"), (std::vector<FoundUnit>{{"Stadion - Length (Unit 1)", 1, 1, 3}}));
  EXPECT_EQ(Displays("furlong"),
            (std::vector<std::string>{"Furlong (hidden copy) - Length (Unit 1)",
                                      "Furlongs per gallon - Fuel consumption (Kitchen & Bath)"}));
}

TEST(UnitSearch, AFileThatCannotBeReadFindsNothingAndSaysWhy) {
  store::DataFile closed;
  UnitSearch search;
  const store::Status status = search.Load(closed, kUs);
  EXPECT_FALSE(status.ok());
  EXPECT_FALSE(status.message().empty());
  EXPECT_TRUE(search.Find("m").empty());
}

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
  EXPECT_EQ(WithoutAccessKeys("Unit 1&"), "Unit 1&");
}

// The data file as the build ships it, made afresh from the catalogue source.
TEST(UnitSearch, ShippedCatalogueFindsFurlongFirst) {
  const catalogue::Catalogue shipped = testing_support::ShippedCatalogue(VRM_CATALOGUE_SOURCES);
  TempDataFile data;
  std::ofstream(data.Path(), std::ios::binary | std::ios::trunc)
      << catalogue::BytesFromImage(catalogue::BuildImage(shipped));

  UnitSearch search;
  ASSERT_TRUE(search.Load(data.File(), kUs).ok());
  const std::vector<FoundUnit> found = search.Find("furl");
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(found.front().display, "Furlong - Length (Unit 1)");
  EXPECT_EQ(found.front().category, 1);
  EXPECT_EQ(found.front().group, 1);
  EXPECT_EQ(found.front().row, 20);
}

}  // namespace
}  // namespace converter
