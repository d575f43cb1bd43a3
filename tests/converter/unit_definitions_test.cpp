// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/unit_definitions.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace converter {
namespace {

namespace fs = std::filesystem;

// Category and slot say where the unit sits, name and factor are compared as text, and the last
// field is what Find returns.
const UnitDefinition kFoot{
    1, 10, "Foot (ft)", "3.28083989501312",
    "Foot (ft): 0.3048 × Metre (m) exactly; international yard and pound agreement, 1959"};

// A definition describes one exact unit, so Find compares name and factor character by character.
// The factor 3.280839895013120 has the same value as the shipped one but is a different string,
// and therefore finds nothing.
TEST(UnitDefinitions, FindsAUnitOnlyWhileItKeepsItsShippedNameAndFactor) {
  const UnitDefinitions definitions(DefinitionLine(kFoot) + "\n");
  const struct {
    const char* what;
    int category;
    int slot;
    const char* name;
    const char* factor;
    bool found;
  } cases[] = {
      {"as shipped", 1, 10, "Foot (ft)", "3.28083989501312", true},
      {"renamed", 1, 10, "Feet", "3.28083989501312", false},
      {"renamed by case only", 1, 10, "foot (ft)", "3.28083989501312", false},
      {"re-factored", 1, 10, "Foot (ft)", "3.28084", false},
      {"the same factor written otherwise", 1, 10, "Foot (ft)", "3.280839895013120", false},
      {"another slot", 1, 11, "Foot (ft)", "3.28083989501312", false},
      {"another category", 2, 10, "Foot (ft)", "3.28083989501312", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<std::string_view> text = definitions.Find(c.category, c.slot, c.name, c.factor);
    // A wrong result must stop the test here, since reading an empty optional below would be
    // undefined.
    ASSERT_EQ(text.has_value(), c.found);
    if (c.found) {
      EXPECT_EQ(*text, kFoot.text);
    }
  }
}

TEST(UnitDefinitions, FieldsWithTabsLineBreaksAndBackslashesComeBackWhole) {
  // Uses the highest category and slot that are accepted, 96 and 31. The text holds real line
  // breaks as well as a backslash followed by a t, which must come back as those two characters
  // and not as a tab.
  const UnitDefinition odd{96, 31, "Tab\there", "1.5", "line one\nline two\r\\ back\\slash \\t literal"};
  const std::string line = DefinitionLine(odd);
  EXPECT_EQ(line.find('\n'), std::string::npos);
  // Five fields need exactly four tabs, so the tab inside the name must have been written in
  // another way.
  EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 4);
  const UnitDefinitions definitions(line);
  EXPECT_EQ(definitions.Find(96, 31, odd.name, odd.factor), odd.text);
}

// A line counts only with five fields, a category from 1 to 96 and a slot from 0 to 31, both in
// plain digits. A line that breaks a rule is dropped by itself, without spoiling its neighbours.
TEST(UnitDefinitions, SkipsLinesNotOfTheForm) {
  const std::string foot = DefinitionLine(kFoot);
  const struct {
    const char* what;
    std::string text;
    std::size_t kept;
  } cases[] = {
      {"comments and blank lines", "# header\n\n" + foot + "\n", 1},
      {"Windows line ends", foot + "\r\n" + DefinitionLine({2, 0, "Square metre", "1", "base"}) + "\r\n", 2},
      {"no line end at the end", foot, 1},
      {"four fields", "1\t10\tFoot (ft)\t3.28083989501312\n", 0},
      {"six fields", foot + "\textra\n", 0},
      {"category 0", "0\t1\tA\t1\tdef\n", 0},
      {"category 97", "97\t1\tA\t1\tdef\n", 0},
      {"slot 32", "1\t32\tA\t1\tdef\n", 0},
      {"a slot that is no number", "1\tx\tA\t1\tdef\n", 0},
      {"a number with a sign", "+1\t1\tA\t1\tdef\n", 0},
      {"a second line for the same slot", foot + "\n1\t10\tFoot (ft)\t3.28083989501312\tother\n", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const UnitDefinitions definitions(c.text);
    EXPECT_EQ(definitions.size(), c.kept);
  }
  // The count above cannot tell which of two lines for one slot was kept, so the text is compared
  // too. Find returns a view, and the temporary lives until the comparison is done.
  EXPECT_EQ(UnitDefinitions(foot + "\n1\t10\tFoot (ft)\t3.28083989501312\tother\n")
                .Find(1, 10, kFoot.name, kFoot.factor),
            kFoot.text)
      << "the first line for a slot counts";
}

TEST(ReadUnitDefinitions, ReadsTheFileAndSaysWhenThereIsNone) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("vrm_definitions_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // The stream is a temporary, so the file is written out and closed at the end of this statement,
  // before it is read below.
  std::ofstream(dir / "definitions.txt", std::ios::binary) << "# shipped\n" << DefinitionLine(kFoot) << "\n";
  std::ofstream(dir / "empty.txt", std::ios::binary).flush();

  const std::optional<UnitDefinitions> read = ReadUnitDefinitions((dir / "definitions.txt").string());
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->Find(1, 10, kFoot.name, kFoot.factor), kFoot.text);
  const std::optional<UnitDefinitions> empty = ReadUnitDefinitions((dir / "empty.txt").string());
  // An empty file is a successful read with no definitions, which callers can tell apart from a
  // missing file.
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(empty->size(), 0u);
  EXPECT_FALSE(ReadUnitDefinitions((dir / "missing.txt").string()).has_value());
  // On Linux a folder can be opened for reading and fails only when it is read, so checking the
  // open alone would not catch this.
  EXPECT_FALSE(ReadUnitDefinitions(dir.string()).has_value()) << "a folder is no file";
  fs::remove_all(dir);
}

}  // namespace
}  // namespace converter
