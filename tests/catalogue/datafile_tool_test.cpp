// SPDX-License-Identifier: GPL-3.0-or-later
// The data file tool as a user runs it: build, dump, build again, check, and never
// overwrite without --force.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "converter/unit_definitions.h"
#include "data_file_image.h"
#include "store/records.h"

namespace {

namespace fs = std::filesystem;

// Runs the data file tool as a separate process and judges it by exit status, printed text and the
// files it leaves. The fixture gives each test a folder of its own holding a small source text.
// Several tests build a file from it, change records through an in-memory image when they need a
// damaged or edited file, and run the tool again on the result. Records are numbered from 1 and an
// image is indexed from 0, hence the - 1 in lookups. Status 0 stands for success, 1 for a refusal,
// a failure or a problem found by the check.
struct ToolRun {
  int status;
  std::string output;  // standard output and error together
};

// Runs the tool with the arguments, or the whole command line when `arguments` is one.
ToolRun Tool(const std::string& arguments, bool addTool = true) {
  // The line goes to a shell unquoted, so the arguments may carry a redirection, and a path must
  // hold no blanks.
  const std::string command = (addTool ? std::string(VRM_DATAFILE_TOOL) + " " : "") + arguments + " 2>&1";
  std::FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  char buffer[4096];
  // Reads to the end before pclose waits, as a tool blocked on a full pipe would not exit.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    output.append(buffer, n);
  }
  const int status = pclose(pipe);
  return {WEXITSTATUS(status), output};
}

// A missing file reads as an empty string, so a comparison with expected bytes fails rather than
// throws.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void WriteAll(const fs::path& path, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are in the file before a
  // tool run reads it.
  std::ofstream(path, std::ios::binary) << bytes;
}

// A small source using what the format offers: escapes, a hidden unit, a gap, a plain
// factor text, a ratio, a category with no units.
constexpr const char* kSource = R"(signature | VRMD9803
window | -1 | 240
clock | Ann | 1/2/1990 | 10:30
sheet | Dough\nline two | 2
component | Flour \| fine | 1000
component | Water | 650
group | 1 | Unit 1
group | 8 | Recipe 3
category | 1 | Length | 4
unit | 1 | Metre (m) | 1 | m | SI
unit | 1 | Foot (ft) | 0.3048 | ft | 1959
unit | 0 | Hidden yard | 0.9144
unit | 0 |  | factor
unit | 2 | Odd \# one | factor 3.5
category | 2 | Temperature difference | Default
unit | 1 | Kelvin | 1
unit | 1 | Degree Fahrenheit | 5/9
category | 96 | (Free) | Default
)";

class DataFileTool : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep tests that run at the same time apart; a folder left under the
    // same name is cleared first.
    m_dir = fs::temp_directory_path() / ("vrm_datafile_test_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
    WriteAll(m_dir / "source.txt", kSource);
  }
  void TearDown() override { fs::remove_all(m_dir); }

  std::string Path(const char* name) const { return (m_dir / name).string(); }

  fs::path m_dir;
};

TEST_F(DataFileTool, BuildDumpBuildIsByteIdentical) {
  ASSERT_EQ(Tool("build " + Path("a.vrm") + " " + Path("source.txt")).status, 0);
  const std::string built = ReadAll(Path("a.vrm"));
  ASSERT_EQ(built.size(), 4833u * 60u);

  const catalogue::Image image = catalogue::ImageFromBytes(built);
  // Slots count from 0 in source order, so slot 0 is the metre and slot 1 the foot.
  const auto unit = [&](int category, int slot) {
    return store::Decode<store::UnitRecord>(image[store::UnitSlotRecord(category, slot) - 1]);
  };
  // A factor is one divided by the size: 1/0.3048 gives 3.28083989501312. The unit line without a
  // name takes slot 3, which puts "Odd # one" in slot 4, and its "factor 3.5" is stored as
  // written, not inverted. Slot 5 has no line and reads as hidden and nameless.
  EXPECT_EQ(unit(1, 1), (store::UnitRecord{"1", "Foot (ft)", "3.28083989501312"}));
  EXPECT_EQ(unit(1, 2), (store::UnitRecord{"0", "Hidden yard", "1.09361329833771"}));
  EXPECT_EQ(unit(1, 4), (store::UnitRecord{"2", "Odd # one", "3.5"}));
  EXPECT_EQ(unit(1, 5), (store::UnitRecord{"0", "", ""}));
  EXPECT_EQ(unit(2, 1).Value, "1.8");
  EXPECT_EQ(store::Decode<store::UnitRecord>(image[store::kSheetTitleRecord - 1]).Name, "Dough\nline two");
  EXPECT_EQ(store::Decode<store::UnitRecord>(image[store::kFirstComponentRecord - 1]).Name, "Flour | fine");
  EXPECT_EQ(store::Decode<store::WindowRecord>(image[store::kWindowRecord - 1]).Top, 240);
  EXPECT_EQ(store::Decode<store::UnitRecord>(image[store::CategoryTitleRecord(96) - 1]),
            (store::UnitRecord{"1", "(Free)", "Default"}));

  // The dump is source text again; building from it must lose nothing, so the two files are
  // compared byte for byte.
  ASSERT_EQ(Tool("dump " + Path("a.vrm") + " " + Path("dump.txt")).status, 0);
  ASSERT_EQ(Tool("build " + Path("b.vrm") + " " + Path("dump.txt")).status, 0);
  EXPECT_EQ(ReadAll(Path("b.vrm")), built);
}

TEST_F(DataFileTool, DumpOfAnEditedFileBuildsTheSameFile) {
  ASSERT_EQ(Tool("build " + Path("a.vrm") + " " + Path("source.txt")).status, 0);
  std::string bytes = ReadAll(Path("a.vrm"));
  // As the converter saves: a blank mark, a tab in a name, a factor that is no number.
  catalogue::Image image = catalogue::ImageFromBytes(bytes);
  // The source gives category 3 no units, so slot 7 leaves six empty slots between. The blank
  // marks must come back blank and not as "0", and "2,5" as the same text, or the rebuilt bytes
  // differ.
  image[store::UnitSlotRecord(3, 0) - 1] = store::Encode(store::UnitRecord{"1", "My\tunit", "1"});
  image[store::UnitSlotRecord(3, 7) - 1] = store::Encode(store::UnitRecord{"", "Gap before", "2,5"});
  image[store::GroupNameRecord(2) - 1] = store::Encode(store::UnitRecord{"", "Mine", ""});
  const std::string edited = catalogue::BytesFromImage(image);
  WriteAll(Path("edited.vrm"), edited);

  ASSERT_EQ(Tool("dump " + Path("edited.vrm") + " " + Path("dump.txt")).status, 0);
  ASSERT_EQ(Tool("build " + Path("again.vrm") + " " + Path("dump.txt")).status, 0);
  EXPECT_EQ(ReadAll(Path("again.vrm")), edited);
}

TEST_F(DataFileTool, CheckNamesTheRecordsOfEachProblem) {
  ASSERT_EQ(Tool("build " + Path("a.vrm") + " " + Path("source.txt")).status, 0);
  const ToolRun clean = Tool("check " + Path("a.vrm"));
  EXPECT_EQ(clean.status, 0) << clean.output;

  catalogue::Image image = catalogue::ImageFromBytes(ReadAll(Path("a.vrm")));
  // The problems in turn: a signature in lower case, a factor that is text, Kelvin at 2 so that no
  // unit of category 2 has factor 1, a factor of zero, and two bases in category 3, where "1" and
  // "1.0" are equal as numbers.
  image[0] = store::Encode(store::HeaderRecord{"vrmd9803", {}});
  image[store::UnitSlotRecord(1, 1) - 1] = store::Encode(store::UnitRecord{"1", "Foot (ft)", "abc"});
  image[store::UnitSlotRecord(2, 0) - 1] = store::Encode(store::UnitRecord{"1", "Kelvin", "2"});
  image[store::UnitSlotRecord(2, 5) - 1] = store::Encode(store::UnitRecord{"1", "Zero", "0"});
  image[store::UnitSlotRecord(3, 0) - 1] = store::Encode(store::UnitRecord{"1", "One", "1"});
  image[store::UnitSlotRecord(3, 1) - 1] = store::Encode(store::UnitRecord{"1", "Another one", "1.0"});
  image[store::UnitSlotRecord(4, 0) - 1] = store::Encode(store::UnitRecord{"0", "Hidden, bad", "abc"});
  std::string bytes = catalogue::BytesFromImage(image);
  // Cutting to 4,000 records and 7 bytes gives 240,007 bytes, which breaks both the record size
  // and the full count. The records changed above lie well before the cut.
  bytes.resize(4000 * 60 + 7);
  WriteAll(Path("broken.vrm"), bytes);

  const ToolRun check = Tool("check " + Path("broken.vrm"));
  EXPECT_EQ(check.status, 1);
  // In these messages category n has its title in record 50n + 1 and slot s in record 50n + 2 + s.
  // Category 2, slot 5 is thus 107, and slots 0 and 1 of category 3 are 152 and 153. The order of
  // the messages is not checked.
  for (const char* expected : {
           "file: its 240007 bytes are not a whole number of 60-byte records",
           "record 4001: the file ends here, after 4000 records; a complete file holds 4833",
           "record 1: the signature is not \"VRMD9803\"",
           "record 53: category 1 \"Length\", unit \"Foot (ft)\": the factor \"abc\" is not a positive "
           "number",
           "record 101: category 2 \"Temperature difference\" has no base unit",
           "record 107: category 2 \"Temperature difference\", unit \"Zero\": the factor \"0\" is not a "
           "positive",
           "record 151: category 3 \"\" has 2 base units, in records 152, 153",
       }) {
    EXPECT_NE(check.output.find(expected), std::string::npos) << expected << "\nin:\n" << check.output;
  }
  EXPECT_EQ(check.output.find("Hidden, bad"), std::string::npos) << "a hidden unit is never converted";
}

TEST_F(DataFileTool, CheckNamesACategoryWhoseDisplayHidesAValue) {
  ASSERT_EQ(Tool("build " + Path("a.vrm") + " " + Path("source.txt")).status, 0);
  catalogue::Image image = catalogue::ImageFromBytes(ReadAll(Path("a.vrm")));
  // With four decimals, 1E12 needs more room than its box has, and 0.00062 shrinks to 0.0006, one
  // significant digit. The units already there stay readable, so exactly these two are named.
  image[store::UnitSlotRecord(1, 5) - 1] =
      store::Encode(store::UnitRecord{"1", "Picometre", "1000000000000"});
  image[store::UnitSlotRecord(1, 6) - 1] =
      store::Encode(store::UnitRecord{"1", "Mile", "0.000621371192237334"});
  WriteAll(Path("user.vrm"), catalogue::BytesFromImage(image));

  const ToolRun check = Tool("check " + Path("user.vrm"));
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.output.find("record 51: category 1 \"Length\": display \"4\" hides 2 of its units: "
                              "Picometre shows 1,000,000,000,000.0000 (wider than its box), Mile shows "
                              "0.0006 (fewer than 3 significant digits); display \"Sci 2\" shows them all"),
            std::string::npos)
      << check.output;
  EXPECT_EQ(check.output.find("category 2"), std::string::npos) << check.output;
}

TEST_F(DataFileTool, DefinitionsSayHowEachUnitIsDefinedAndWhere) {
  // Covers a hidden unit, a fraction, a bare factor, a density and a category without a base:
  // Minute has size 60, so its factor is 1/60 and category 5 has no unit with factor 1.
  WriteAll(Path("defined.txt"),
           "category | 4 | Mass | 4\n"
           "unit | 1 | Kilogram (kg) | 1 | kg | SI base unit\n"
           "unit | 0 | Pound (lb) | 0.45359237 | lb | 1959\n"
           "unit | 1 | Dalton (Da) | 1.66053906892E-27 | u | CODATA 2022 recommended value\n"
           "unit | 1 | Ounce (oz) | 0.45359237/16 | oz | 1/16 lb\n"
           "unit | 1 | As it stands | factor 3.5\n"
           "category | 63 | Flour | 2\n"
           "density | 125 g per uscup | USDA, 1 cup = 125 g\n"
           "unit | 1 | Gram (g) | 1 | g | SI\n"
           "unit | 1 | US cup | 125 | uscup*density | the USDA figure\n"
           "category | 5 | No base | 4\n"
           "unit | 1 | Minute | 60 | min | 60 s\n");
  ASSERT_EQ(Tool("definitions " + Path("definitions.txt") + " " + Path("defined.txt")).status, 0);
  const converter::UnitDefinitions definitions(ReadAll(Path("definitions.txt")));
  // The lookup takes category, slot, name and factor together. Factors are again one over the
  // size: 16/0.45359237 for the ounce, 1/125 = 0.008 for the cup, whose text also carries the
  // density line of its category. The pound is hidden and still has a definition.
  const struct {
    int category;
    int slot;
    const char* name;
    const char* factor;
    const char* text;
  } expected[] = {
      {4, 0, "Kilogram (kg)", "1", "Kilogram (kg): the base unit of Mass; SI base unit"},
      {4, 1, "Pound (lb)", "2.20462262184878", "Pound (lb): 0.45359237 × Kilogram (kg) exactly; 1959"},
      {4, 2, "Dalton (Da)", "6.02214075366737E+26",
       "Dalton (Da): 1.66053906892E-27 × Kilogram (kg); CODATA 2022 recommended value"},
      {4, 3, "Ounce (oz)", "35.2739619495804",
       "Ounce (oz): 0.45359237/16 × Kilogram (kg) exactly (= 0.028349523125); 1/16 lb"},
      {63, 0, "Gram (g)", "1", "Gram (g): the base unit of Flour; SI"},
      {63, 1, "US cup", "0.008",
       "US cup: 125 × Gram (g); the USDA figure; density 125 g per uscup (USDA, 1 cup = 125 g)"},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ(definitions.Find(e.category, e.slot, e.name, e.factor), e.text);
  }
  EXPECT_EQ(definitions.size(), std::size(expected))
      << "no definition for a unit given only a factor, nor in a category without a base unit";

  EXPECT_EQ(Tool("definitions " + Path("definitions.txt") + " " + Path("defined.txt")).status, 1)
      << "not overwritten without --force";
  EXPECT_EQ(Tool("definitions --force " + Path("definitions.txt") + " " + Path("defined.txt")).status, 0);
}

TEST_F(DataFileTool, NeverOverwritesWithoutForce) {
  WriteAll(Path("user.vrm"), "the user's edits");
  const ToolRun refused = Tool("build " + Path("user.vrm") + " " + Path("source.txt"));
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.output.find("not overwritten"), std::string::npos) << refused.output;
  // An existing file counts as success for --if-absent, which leaves it alone; dumping a file onto
  // itself is refused like another existing target.
  EXPECT_EQ(Tool("build --if-absent " + Path("user.vrm") + " " + Path("source.txt")).status, 0);
  EXPECT_EQ(Tool("dump " + Path("user.vrm") + " " + Path("user.vrm")).status, 1);
  EXPECT_EQ(ReadAll(Path("user.vrm")), "the user's edits");

  EXPECT_EQ(Tool("build --force " + Path("user.vrm") + " " + Path("source.txt")).status, 0);
  EXPECT_EQ(ReadAll(Path("user.vrm")).size(), 4833u * 60u);
  // The tool creates its output under the .new name, and none may stay behind once the file is in
  // place.
  EXPECT_FALSE(fs::exists(Path("user.vrm.new")));
}

// A backup made with dump must never look complete when the file could not be read.
TEST_F(DataFileTool, RefusesWhatIsNotARegularFileAndFailsOnReadErrors) {
  fs::create_directory(Path("folder"));
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  const struct {
    std::string path;
    const char* message;
  } cases[] = {
      {Path("folder"), "is not a regular file"},
      {Path("fifo"), "is not a regular file"},  // opening it must not wait for a writer
      {"/dev/zero", "is not a regular file"},
      {Path("missing.vrm"), "No such file or directory"},
      // A regular file whose first read fails for real: nothing is mapped at address 0.
      {"/proc/self/mem", "Input/output error"},
  };
  // timeout ends a run that hangs on the FIFO or on endless zeros with status 124, so it fails the
  // check for 1 instead of blocking the suite.
  const std::string tool = "timeout 20 " + std::string(VRM_DATAFILE_TOOL) + " ";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    for (const std::string& command :
         {std::string("check "), std::string("dump "), "build " + Path("b.vrm") + " "}) {
      SCOPED_TRACE(command);
      const ToolRun run = Tool(tool + command + c.path, false);
      EXPECT_EQ(run.status, 1);
      EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
      // Both a source text and the check's complaint about a header name the signature, so the
      // word would show that processing had begun.
      EXPECT_EQ(run.output.find("signature"), std::string::npos) << "nothing was dumped or checked";
    }
    EXPECT_EQ(Tool(tool + "dump " + c.path + " " + Path("backup.txt"), false).status, 1);
    EXPECT_FALSE(fs::exists(Path("backup.txt")));
  }
}

TEST_F(DataFileTool, WriteErrorsFailAndKeepTheOldFile) {
  ASSERT_EQ(Tool("build " + Path("a.vrm") + " " + Path("source.txt")).status, 0);
  // /dev/full fails writes with ENOSPC. The tool's messages go there too, as 2>&1 follows the
  // redirection, so the status alone can tell.
  EXPECT_EQ(Tool("dump " + Path("a.vrm") + " >/dev/full").status, 1);

  // CI runs as root, which writes anywhere: the tool then runs as nobody.
  fs::create_directory(Path("shelf"));
  // The file is put in place before the folder is shut. The folder's rights are what matter: the
  // tool creates user.vrm.new beside the target, which needs write access to the folder and not to
  // the old file.
  WriteAll(Path("shelf/user.vrm"), "the user's edits");
  fs::permissions(Path("shelf"), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(m_dir, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  const std::string asUser = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
  // A copy nobody can reach, wherever the build folder lies.
  fs::copy_file(VRM_DATAFILE_TOOL, Path("vrm_datafile"));
  // touch must fail as the same user; otherwise the refusal below would prove nothing about the
  // tool.
  ASSERT_NE(std::system((asUser + "touch " + Path("shelf/probe") + " 2>/dev/null").c_str()), 0)
      << "the folder must really be read-only for the tool";
  const ToolRun run = Tool(
      asUser + Path("vrm_datafile") + " build --force " + Path("shelf/user.vrm") + " " + Path("source.txt"),
      false);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("cannot create " + Path("shelf/user.vrm.new") + ": Permission denied"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(ReadAll(Path("shelf/user.vrm")), "the user's edits");
  // Write access comes back so that TearDown can delete what the folder holds.
  fs::permissions(Path("shelf"), fs::perms::owner_all);
}

TEST_F(DataFileTool, ListingFollowsTheGuideAndCountsShownUnits) {
  // The guide has no final line break; the listing must add one before it goes on.
  WriteAll(Path("guide.txt"), "USER GUIDE\nThe list follows.");
  ASSERT_EQ(
      Tool("listing " + Path("readme.txt") + " --preamble " + Path("guide.txt") + " " + Path("source.txt"))
          .status,
      0);
  const std::string readme = ReadAll(Path("readme.txt"));
  EXPECT_EQ(readme.find("USER GUIDE\nThe list follows.\n"), 0u) << readme;
  // Length has five unit lines, two of them marked 0, so 3 are shown; the mark "2" counts as
  // shown. Category 3 has no title and gets its number alone, and numbering restarts at 1 under
  // Recipe 3.
  EXPECT_NE(readme.find("\nUnit 1\n   1  Length                                3 units\n"
                        "   2  Temperature difference                2 units\n   3\n"),
            std::string::npos)
      << readme;
  EXPECT_NE(readme.find("\nRecipe 3\n   1\n"), std::string::npos) << readme;

  // Without the guide (not written yet), the listing alone; rewriting needs --force.
  EXPECT_EQ(
      Tool("listing " + Path("readme.txt") + " --preamble " + Path("none.txt") + " " + Path("source.txt"))
          .status,
      1);
  ASSERT_EQ(Tool("listing --force " + Path("readme.txt") + " --preamble " + Path("none.txt") + " " +
                 Path("source.txt"))
                .status,
            0);
  EXPECT_EQ(ReadAll(Path("readme.txt")).find("\nTHE UNIT CATALOGUE\n"), 0u);
}

TEST_F(DataFileTool, SourceErrorsNameFileAndLineAndWriteNothing) {
  WriteAll(Path("bad.txt"),
           "group | 9 | Nine\n"
           "unit | 1 | Orphan | 1\n"
           "category | 5 | Speed | 2\n"
           "unit | 1 | Metre per second | 1/0\n"
           "unit | 1 | A name far longer than thirty-six characters | 2\n"
           "unit | 1 | Ohm (Ω) | 2\n"
           "category | 5 | Again | 2\n"
           "frobnicate | 1\n"
           "category | 6 | Huge | 2\n"
           "unit | 1 | Googolplex-ish | 1E+6108^50\n");
  const ToolRun run = Tool("build " + Path("bad.vrm") + " " + Path("bad.txt"));
  EXPECT_EQ(run.status, 1);
  const std::string file = Path("bad.txt");
  for (const std::string& expected : {
           file + ":1: group number '9' is not 1 to 8",
           file + ":2: this line belongs under a category line",
           file + ":4: size '1/0': division by zero",
           file + ":5: unit name 'A name far longer than thirty-six characters' is longer than 36 characters",
           file + ":6: unit name 'Ohm (Ω)' has a character outside Windows-1252",
           file + ":7: category 5 appears twice",
           file + ":8: unknown line 'frobnicate'",
           file + ":10: size '1E+6108^50': the exact value needs more than 10,000 digits",
       }) {
    EXPECT_NE(run.output.find(expected), std::string::npos) << expected << "\nin:\n" << run.output;
  }
  EXPECT_FALSE(fs::exists(Path("bad.vrm")));
}

}  // namespace
