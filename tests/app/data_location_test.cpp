// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/data_location.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using app::DataLocation;

constexpr const char* kBeside = "/opt/vm/bin/Vrmd98.vrm";
constexpr const char* kUserCopy = "/home/u/.local/share/verimund/Vrmd98.vrm";
constexpr const char* kInstalled = "/opt/vm/share/verimund/Vrmd98.vrm";

struct Case {
  const char* name;
  app::LocationFacts facts;
  DataLocation expected;
};

app::LocationFacts Facts(bool besideExists, bool besideWritable, bool folderWritable, bool userCopyExists,
                         std::vector<std::string> shipped) {
  return {std::nullopt,   kBeside,   besideExists,   besideWritable,
          folderWritable, kUserCopy, userCopyExists, std::move(shipped)};
}

TEST(FolderPaths, JoinAndGoUpAsTheStartUpPathsNeed) {
  const struct {
    const char* folder;
    const char* inFolder;  // with "a/b"
    const char* parent;
  } cases[] = {
      {"/opt/vm/bin", "/opt/vm/bin/a/b", "/opt/vm"},
      {"/opt/vm/bin/", "/opt/vm/bin/a/b", "/opt/vm"},
      {"/usr", "/usr/a/b", "/"},
      {"/", "/a/b", "/"},
      {"bin", "bin/a/b", ""},
      {"", "a/b", ""},
      {"//srv//data", "//srv//data/a/b", "//srv"},
  };
  for (const auto& [folder, inFolder, parent] : cases) {
    SCOPED_TRACE(folder);
    EXPECT_EQ(app::InFolder(folder, "a/b"), inFolder);
    EXPECT_EQ(app::ParentFolder(folder), parent);
  }
}

TEST(ChooseDataLocation, FromWhatIsOnDisk) {
  app::LocationFacts named = Facts(true, true, true, true, {kBeside});
  named.namedFile = "/data/mine.vrm";
  const Case cases[] = {
      {"portable, file and folder writable",
       Facts(true, true, true, false, {kBeside}),
       {kBeside, std::nullopt}},
      {"portable file read-only: copied for the user",
       Facts(true, false, true, false, {kBeside, kInstalled}),
       {kUserCopy, kBeside}},
      {"program folder read-only: copied for the user",
       Facts(true, true, false, false, {kBeside}),
       {kUserCopy, kBeside}},
      {"user copy present: used, never copied again",
       Facts(true, false, false, true, {kBeside}),
       {kUserCopy, std::nullopt}},
      {"user copy absent, installed file shipped",
       Facts(false, false, false, false, {kInstalled}),
       {kUserCopy, kInstalled}},
      {"nothing shipped: the user copy's path is reported missing",
       Facts(false, false, true, false, {}),
       {kUserCopy, std::nullopt}},
      {"--data-file wins over everything", named, {"/data/mine.vrm", std::nullopt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(app::ChooseDataLocation(c.facts), c.expected);
  }
}

// An installation laid out in a temporary folder: prefix/bin, prefix/share, a user's
// data folder and a system data folder.
class Layout : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(Bin()); }

  fs::path Bin() const { return m_root / "prefix" / "bin"; }
  fs::path Home() const { return m_root / "home" / "share"; }
  fs::path System() const { return m_root / "system" / "share"; }
  std::string Put(const fs::path& path) const {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "VRMD9803";
    return path.string();
  }
  app::LocationFacts Gather() const {
    return app::GatherLocationFacts(std::nullopt, Bin().string(), Home().string(),
                                    {Home().string(), System().string()});
  }

  testing_support::TempFolder m_folder;
  const fs::path& m_root = m_folder.Path();
};

TEST_F(Layout, ShippedFilesAreFoundBesideTheProgramThenInShareThenInTheDataFolders) {
  const std::string system = Put(System() / "verimund" / "Vrmd98.vrm");
  EXPECT_EQ(Gather().shippedFiles, std::vector<std::string>{system});
  const std::string installed = Put(m_root / "prefix" / "share" / "verimund" / "Vrmd98.vrm");
  const std::string beside = Put(Bin() / "Vrmd98.vrm");
  const std::string userCopy = Put(Home() / "verimund" / "Vrmd98.vrm");

  const app::LocationFacts facts = Gather();
  EXPECT_EQ(facts.shippedFiles, (std::vector<std::string>{beside, installed, system}));
  EXPECT_EQ(facts.besideProgram, beside);
  EXPECT_TRUE(facts.besideProgramExists);
  EXPECT_EQ(facts.userCopy, userCopy);
  EXPECT_TRUE(facts.userCopyExists);
}

TEST_F(Layout, TheReadmeAndTheDefinitionsBesideTheProgramComeBeforeTheInstalledOnes) {
  struct Case {
    std::string (*find)(const std::string&, const std::vector<std::string>&);
    fs::path underShare;  // where the installation keeps it
    const char* beside;
  };
  const Case cases[] = {
      {app::FindReadme, fs::path("doc") / "verimund" / "readme.txt", "readme.txt"},
      {app::FindDefinitions, fs::path("verimund") / "definitions.txt", "definitions.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.beside);
    const auto find = [&] { return c.find(Bin().string(), {System().string()}); };
    EXPECT_EQ(find(), "");
    const std::string system = Put(System() / c.underShare);
    EXPECT_EQ(find(), system);
    const std::string installed = Put(m_root / "prefix" / "share" / c.underShare);
    EXPECT_EQ(find(), installed);
    const std::string beside = Put(Bin() / c.beside);
    EXPECT_EQ(find(), beside);
  }
}

}  // namespace
