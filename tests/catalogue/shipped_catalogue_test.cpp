// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue that comes with the program: its shape, and every factor against
// GNU Units and the ingredient reference table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "catalogue_source.h"
#include "converter/readable_display.h"
#include "converter/unit_definitions.h"
#include "data_file_image.h"
#include "format/format.h"
#include "store/records.h"

namespace catalogue {
namespace {

namespace fs = std::filesystem;

// Compares the shipped catalogue in two forms: the categories parsed from the source text, and the
// records of the file the tool builds from the same sources. Both are made once for the suite and
// then just read by the tests, which look at shape, round trip, display and definitions. Two
// outside judges follow: a GNU Units process, whose answers are matched to the queries by
// position, and a table of ingredient weights, without which that test is skipped. ReadAll gives
// an empty text for a file that cannot be opened.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::vector<std::string> SourceFiles() {
  std::vector<std::string> files;
  // The paths arrive as one comma-separated string, so no path may contain a comma; parser and
  // tool both get them in this order.
  std::istringstream list(VRM_CATALOGUE_SOURCES);
  for (std::string file; std::getline(list, file, ',');) {
    files.push_back(file);
  }
  return files;
}

std::string Lower(std::string text) {
  for (char& c : text) {
    // tolower is undefined for negative values other than EOF, which a char outside ASCII may
    // hold, hence the unsigned step.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return text;
}

// The source as parsed, and the file the tool builds from it.
class ShippedCatalogue : public ::testing::Test {
 protected:
  // GoogleTest calls this once, before the suite's first test. Each source is added to the same
  // catalogue, and parse errors are reported as failures without stopping.
  static void SetUpTestSuite() {
    s_catalogue = new Catalogue;
    std::vector<SourceError> errors;
    std::string files;
    for (const std::string& file : SourceFiles()) {
      ParseSource(ReadAll(file), file, *s_catalogue, errors);
      files += " " + file;
    }
    for (const SourceError& error : errors) {
      ADD_FAILURE() << error.ToString();
    }
    const fs::path built = fs::temp_directory_path() / ("vrm_shipped_" + std::to_string(::getpid()) + ".vrm");
    // The tool refuses to replace an existing file without --force, so one left under the same
    // process id goes first.
    fs::remove(built);
    const std::string command = std::string(VRM_DATAFILE_TOOL) + " build " + built.string() + files;
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    s_image = new Image(ImageFromBytes(ReadAll(built)));
    fs::remove(built);
  }
  static void TearDownTestSuite() {
    delete s_catalogue;
    delete s_image;
  }

  static store::UnitRecord Slot(int category, int slot) {
    return store::Decode<store::UnitRecord>((*s_image)[store::UnitSlotRecord(category, slot) - 1]);
  }

  // Static, because GoogleTest makes a new fixture object for each test; created and deleted by
  // the two suite functions above.
  static Catalogue* s_catalogue;
  static Image* s_image;
};

Catalogue* ShippedCatalogue::s_catalogue = nullptr;
Image* ShippedCatalogue::s_image = nullptr;

// True when no unit is shown: a category with no units is free, and so is one whose units are all
// hidden.
bool IsFree(const Category& category) {
  for (const Unit& unit : category.units) {
    if (IsShownMark(unit.mark)) {
      return false;
    }
  }
  return true;
}

TEST_F(ShippedCatalogue, FileRecordsOutsideTheCategories) {
  ASSERT_EQ(s_image->size(), static_cast<std::size_t>(store::kLastRecord));
  EXPECT_TRUE(store::HasSignature(store::Decode<store::HeaderRecord>((*s_image)[0])));
  const auto window = store::Decode<store::WindowRecord>((*s_image)[store::kWindowRecord - 1]);
  EXPECT_LT(window.Left, 0) << "the first start centres the window";
  EXPECT_LT(window.Top, 0);
  EXPECT_EQ(store::Decode<store::ClockRecord>((*s_image)[store::kClockRecord - 1]), store::ClockRecord{});
  const auto sheet = store::Decode<store::UnitRecord>((*s_image)[store::kSheetTitleRecord - 1]);
  EXPECT_EQ(sheet.Value, "2");
  EXPECT_FALSE(sheet.Name.empty());
  ASSERT_GE(s_catalogue->components.size(), 3u);
  EXPECT_EQ(s_catalogue->components[0].weight, "1000") << "baker's weights start from the flour";
  const char* groups[] = {"Unit 1",   "Unit 2",   "Custom 1", "Custom 2",
                          "Custom 3", "Recipe 1", "Recipe 2", "Recipe 3"};
  for (int g = 1; g <= store::kGroupCount; ++g) {
    EXPECT_EQ(store::Decode<store::UnitRecord>((*s_image)[store::GroupNameRecord(g) - 1]).Name,
              groups[g - 1]);
  }
}

TEST_F(ShippedCatalogue, EveryCategoryIsWellFormed) {
  // The accepted display choices: fixed decimals run from 0 to 14, the scientific ones from 1 to
  // 10.
  const std::set<std::string> choices = {"Default", "0",     "1",     "Sci 1", "2",     "Sci 2", "3",
                                         "Sci 3",   "4",     "Sci 4", "5",     "Sci 5", "6",     "Sci 6",
                                         "7",       "Sci 7", "8",     "Sci 8", "9",     "Sci 9", "10",
                                         "Sci 10",  "11",    "12",    "13",    "14"};
  int populated = 0;
  for (int n = 1; n <= store::kCategoryCount; ++n) {
    ASSERT_TRUE(s_catalogue->categories.contains(n)) << "category " << n << " is missing";
    const Category& category = s_catalogue->categories.at(n);
    SCOPED_TRACE("category " + std::to_string(n) + " " + category.title);
    EXPECT_FALSE(category.title.empty());
    EXPECT_TRUE(choices.contains(category.display)) << category.display;
    // Compared after encoding and decoding, so a title cut to its field width would differ from
    // the source.
    const auto title = store::Decode<store::UnitRecord>((*s_image)[store::CategoryTitleRecord(n) - 1]);
    EXPECT_EQ(title.Name, category.title) << "the title fits its field";
    // Free categories leave the loop in this branch, before they count as populated or need a base
    // unit.
    if (IsFree(category)) {
      EXPECT_NE(Lower(category.title).find("free"), std::string::npos) << "a free category says so";
      for (int s = 0; s < store::kUnitSlots; ++s) {
        EXPECT_FALSE(IsShownMark(Slot(n, s).Mark)) << "slot " << s;
      }
      continue;
    }
    ++populated;
    // Temperature difference has only so many scales to offer.
    if (n <= 24 && category.title != "Temp. diff.") {
      EXPECT_GE(category.units.size(), 20u) << "an everyday category has the units people meet";
    }
    std::set<std::string> names;
    int bases = 0;
    for (std::size_t s = 0; s < category.units.size(); ++s) {
      const Unit& unit = category.units[s];
      SCOPED_TRACE(unit.name);
      EXPECT_TRUE(unit.mark == "1" || unit.mark == "0") << unit.mark;
      // Lower case first, so names that differ just in capitals count as duplicates; insert
      // reports false for a name already present.
      EXPECT_TRUE(names.insert(Lower(unit.name)).second) << "duplicate name";
      EXPECT_FALSE(unit.size.empty()) << "every shipped unit has an exact definition";
      EXPECT_FALSE(unit.unitsExpression.empty()) << "every shipped unit can be checked";
      EXPECT_FALSE(unit.source.empty()) << "every definition says where it comes from";
      const store::UnitRecord stored = Slot(n, static_cast<int>(s));
      EXPECT_EQ(stored, (store::UnitRecord{unit.mark, unit.name, unit.factorText})) << "fits its fields";
      // The base is the unit whose factor text is exactly "1"; a hidden one counts as well.
      bases += unit.factorText == "1" ? 1 : 0;
    }
    EXPECT_EQ(bases, 1) << "exactly one base unit";
  }
  EXPECT_GE(populated, 90);
}

TEST_F(ShippedCatalogue, PassesTheCheckAndSurvivesADump) {
  const fs::path dir = fs::temp_directory_path() / ("vrm_shipped_dump_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  { std::ofstream(dir / "shipped.vrm", std::ios::binary) << BytesFromImage(*s_image); }
  const std::string tool = VRM_DATAFILE_TOOL;
  EXPECT_EQ(std::system((tool + " check " + (dir / "shipped.vrm").string() + " > /dev/null").c_str()), 0);
  ASSERT_EQ(
      std::system(
          (tool + " dump " + (dir / "shipped.vrm").string() + " " + (dir / "dump.txt").string()).c_str()),
      0);
  ASSERT_EQ(
      std::system(
          (tool + " build " + (dir / "again.vrm").string() + " " + (dir / "dump.txt").string()).c_str()),
      0);
  // A plain comparison inside EXPECT_TRUE keeps a mismatch from printing two whole binary files.
  EXPECT_TRUE(ReadAll(dir / "again.vrm") == BytesFromImage(*s_image));
  fs::remove_all(dir);
}

// The converter reads factors with the program's own number reader; every shipped
// factor must read there as the number it stands for (here in the US English form).
TEST_F(ShippedCatalogue, EveryFactorReadsAsItsNumberInTheConverter) {
  const format::Regional regional = format::Regional::usEnglish();
  for (const auto& [n, category] : s_catalogue->categories) {
    for (const Unit& unit : category.units) {
      SCOPED_TRACE("category " + std::to_string(n) + ", unit " + unit.name);
      const std::optional<double> read = format::ConvertToNumber(unit.factorText, regional);
      ASSERT_TRUE(read.has_value()) << unit.factorText;
      // Both readers must give the very same double, so the comparison has no tolerance.
      EXPECT_EQ(*read, std::strtod(unit.factorText.c_str(), nullptr)) << unit.factorText;
    }
  }
}

// Typing 1 beside the base unit shows every other unit whole in its box and to 3
// significant digits, under the fixed choice with the fewest decimals that can, or the
// scientific one where none can. The cooking groups (6 to 8) read in plain decimals.
TEST_F(ShippedCatalogue, EveryValueIsReadableInItsBox) {
  const format::Regional regional = format::Regional::usEnglish();
  for (int n = 1; n <= store::kCategoryCount; ++n) {
    const auto title = store::Decode<store::UnitRecord>((*s_image)[store::CategoryTitleRecord(n) - 1]);
    SCOPED_TRACE("category " + std::to_string(n) + " " + title.Name);
    // The slots come from the built file and not from the source, hidden and empty ones included.
    converter::CategorySlots slots;
    for (int s = 0; s < store::kUnitSlots; ++s) {
      slots[static_cast<std::size_t>(s)] = Slot(n, s);
    }
    for (const converter::UnreadableValue& value :
         converter::UnreadableValues(slots, title.Value, regional)) {
      ADD_FAILURE() << value.name << " shows " << value.shown << " with display " << title.Value;
    }
    if (IsFree(s_catalogue->categories.at(n))) {
      continue;
    }
    // Having no unreadable value is not enough: the title must hold the very choice the
    // converter's function picks, so one with more decimals than needed fails too.
    EXPECT_EQ(converter::ReadableDisplayChoice(slots, regional), title.Value);
    if (n > store::CategoryNumber(5, store::kCategoriesPerGroup)) {
      EXPECT_FALSE(title.Value.starts_with("Sci")) << title.Value;
    }
  }
}

// The converter finds each shipped unit's definition under the name and factor the
// file holds, and the definition cites the catalogue's source.
TEST_F(ShippedCatalogue, EveryUnitHasItsDefinition) {
  const fs::path written = fs::temp_directory_path() / ("vrm_definitions_" + std::to_string(::getpid()));
  std::string files;
  for (const std::string& file : SourceFiles()) {
    files += " " + file;
  }
  ASSERT_EQ(
      std::system((std::string(VRM_DATAFILE_TOOL) + " definitions " + written.string() + files).c_str()), 0);
  const converter::UnitDefinitions definitions(ReadAll(written));
  fs::remove(written);
  std::size_t units = 0;
  for (const auto& [n, category] : s_catalogue->categories) {
    for (std::size_t s = 0; s < category.units.size(); ++s) {
      const store::UnitRecord stored = Slot(n, static_cast<int>(s));
      SCOPED_TRACE("category " + std::to_string(n) + ", unit " + stored.Name);
      // Name and factor come from the built file, so a definition written under another rounding
      // or a shortened name would not be found.
      const auto text = definitions.Find(n, static_cast<int>(s), stored.Name, stored.Value);
      ASSERT_TRUE(text.has_value());
      EXPECT_TRUE(text->starts_with(stored.Name + ": ")) << *text;
      // With a density, the text ends in the density and its citation instead, as in "density 125
      // g per uscup (USDA, 1 cup = 125 g)", so the ending is not checked there.
      EXPECT_TRUE(text->ends_with(category.units[s].source) || category.density) << *text;
      ++units;
    }
  }
  EXPECT_EQ(definitions.size(), units);
  EXPECT_EQ(definitions.Find(1, 10, "Foot (ft)", "3.28083989501312"),
            "Foot (ft): 0.3048 × Metre (m) exactly; international yard and pound agreement, 1959");
}

// One question about one unit: the factor is the text stored in the file, the expression is base
// over unit in GNU Units syntax, and the category and name serve the failure message.
struct Query {
  int category;
  std::string unit;
  std::string factor;
  std::string expression;
};

// One GNU Units process answers every query: each asks for base / unit, a plain number
// when the two agree in dimension. Errors answer with a line of their own too (a parse
// error adds a line with a caret, dropped here).
std::vector<std::string> AskGnuUnits(const std::vector<Query>& queries) {
  const fs::path input = fs::temp_directory_path() / ("vrm_units_" + std::to_string(::getpid()) + ".txt");
  {
    std::ofstream out(input);
    for (const Query& query : queries) {
      // GNU Units reads a "have" line and then a "want" line; the empty second line asks for the
      // value reduced to base units, which leaves a bare number when the dimensions cancel.
      out << query.expression << "\n\n";
    }
  }
  const std::string command = std::string(VRM_GNU_UNITS) + " -t -d 15 < " + input.string() + " 2>&1";
  std::FILE* pipe = popen(command.c_str(), "r");
  std::vector<std::string> answers;
  char line[1024];
  while (std::fgets(line, sizeof line, pipe) != nullptr) {
    std::string answer(line);
    answer.erase(answer.find_last_not_of("\r\n") + 1);
    // Blank lines go as well, since one stray line would shift all later answers against their
    // queries.
    if (answer.find_first_not_of(" ^") != std::string::npos) {
      answers.push_back(answer);
    }
  }
  pclose(pipe);
  fs::remove(input);
  return answers;
}

std::string WithDensity(std::string expression, const Category& category) {
  if (!category.density) {
    return expression;
  }
  // "125 g per uscup" -> "(125 g/uscup)"
  std::string figure = category.density->figure;
  // The 5 is the length of " per ". For a cup, "uscup*density" becomes "uscup*(125 g/uscup)",
  // which is 125 g, and with the gram as base the query gives 1/125 = 0.008. The loop ends once no
  // "density" is left, so the figure itself must not contain that word.
  figure.replace(figure.find(" per "), 5, "/");
  for (std::size_t at; (at = expression.find("density")) != std::string::npos;) {
    expression.replace(at, 7, "(" + figure + ")");
  }
  return expression;
}

TEST_F(ShippedCatalogue, EveryFactorAgreesWithGnuUnitsTo12Digits) {
  std::vector<Query> queries;
  std::size_t units = 0;
  for (const auto& [n, category] : s_catalogue->categories) {
    units += category.units.size();
    // Points into the category's unit list and stays null without a base; the inner loop then adds
    // no query, and the count check below fails if the category has units.
    const Unit* base = nullptr;
    for (const Unit& unit : category.units) {
      base = unit.factorText == "1" ? &unit : base;
    }
    for (std::size_t s = 0; base != nullptr && s < category.units.size(); ++s) {
      const Unit& unit = category.units[s];
      queries.push_back({n, unit.name, Slot(n, static_cast<int>(s)).Value,
                         "(" + WithDensity(base->unitsExpression, category) + ")/(" +
                             WithDensity(unit.unitsExpression, category) + ")"});
    }
  }
  ASSERT_EQ(queries.size(), units) << "every unit is checked";
  const std::vector<std::string> answers = AskGnuUnits(queries);
  ASSERT_EQ(answers.size(), queries.size()) << "GNU Units answered out of step";
  for (std::size_t i = 0; i < queries.size(); ++i) {
    const Query& query = queries[i];
    char* end = nullptr;
    const double expected = std::strtod(answers[i].c_str(), &end);
    const double ours = std::strtod(query.factor.c_str(), nullptr);
    // The whole answer must be a number: an error text, or a value with units left over, stops
    // strtod early and fails. The tolerance is relative, so a factor near 1E-24 and one near 1E+26
    // are held to the same 12 digits.
    const bool agrees = end != answers[i].c_str() && *end == '\0' &&
                        std::fabs(ours - expected) <= 1e-12 * std::fabs(expected);
    EXPECT_TRUE(agrees) << "category " << query.category << ", unit \"" << query.unit << "\": factor "
                        << query.factor << ", GNU Units " << answers[i] << " for " << query.expression;
  }
}

// Each density is a figure of the reference table, cited word for word.
TEST_F(ShippedCatalogue, IngredientDensitiesAreTheCitedFigures) {
  const std::string table = ReadAll(VRM_INGREDIENT_TABLE);
  if (table.empty()) {
    GTEST_SKIP() << "no reference table at " << VRM_INGREDIENT_TABLE;
  }
  int ingredients = 0;
  for (const auto& [n, category] : s_catalogue->categories) {
    if (!category.density) {
      continue;
    }
    ++ingredients;
    SCOPED_TRACE("category " + std::to_string(n) + " " + category.title);
    std::istringstream rows(table);
    bool cited = false;
    for (std::string row; std::getline(rows, row);) {
      std::vector<std::string> columns;
      std::istringstream cells(row);
      for (std::string cell; std::getline(cells, cell, '\t');) {
        columns.push_back(cell);
      }
      // Column 4 holds the citation and must match in full; rows with fewer than five columns are
      // passed over before it is read.
      if (columns.size() < 5 || columns[4] != category.density->citation) {
        continue;
      }
      cited = true;
      const std::string& figure = category.density->figure;
      // "125 g per uscup" splits into "125" and "uscup", which selects column 1; tbsp and tsp
      // select 2 and 3. Another measure gives -1, and the fatal check stops the test before that
      // is used as an index.
      const std::string grams = figure.substr(0, figure.find(" g per "));
      const std::string measure = figure.substr(figure.find(" per ") + 5);
      const int column = measure == "uscup" ? 1 : measure == "tbsp" ? 2 : measure == "tsp" ? 3 : -1;
      ASSERT_NE(column, -1) << figure;
      // Compared as numbers, so 125 and 125.0 agree. Several rows may share a citation, and each
      // of them must then match.
      EXPECT_EQ(std::stod(columns[static_cast<std::size_t>(column)]), std::stod(grams)) << row;
    }
    EXPECT_TRUE(cited) << "no table row has the source " << category.density->citation;
  }
  EXPECT_GE(ingredients, 20);
}

}  // namespace
}  // namespace catalogue
