// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

struct Case {
  QStringList arguments;
  std::optional<int> exitStatus;
  const char* standardOutput;  // contained in the output
  const char* standardError;
};

TEST(ParseCommandLine, EndsAtOnceForHelpVersionAndMistakes) {
  const Case cases[] = {
      {{}, std::nullopt, "", ""},
      {{"-platform", "offscreen", "-session", "1a2b", "-style=fusion", "-reverse"}, std::nullopt, "", ""},
      {{"--help"}, 0, "--data-file <path>", ""},
      {{"-h"}, 0, "Usage: verimund [options]", ""},
      {{"--version"}, 0, "verimund 2.0.0\n", ""},
      {{"--frobnicate"}, 1, "", "verimund: Unknown option 'frobnicate'.\nTry 'verimund --help'"},
      {{"--help-all"}, 1, "", "Unknown option 'help-all'"},
      {{"-platform"}, 1, "", "Missing value after '-platform'"},
      {{"--data-file"}, 1, "", "Missing value after '--data-file'"},
      {{"some.vrm"}, 1, "", "unexpected argument 'some.vrm'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const app::CommandLine command = app::ParseCommandLine(QStringList{"/usr/bin/verimund"} + c.arguments);
    EXPECT_EQ(command.exitStatus, c.exitStatus);
    EXPECT_TRUE(command.standardOutput.contains(QString::fromUtf8(c.standardOutput)))
        << command.standardOutput.toStdString();
    EXPECT_TRUE(command.standardError.contains(QString::fromUtf8(c.standardError)))
        << command.standardError.toStdString();
    EXPECT_EQ(command.standardOutput.isEmpty(), std::string_view(c.standardOutput).empty());
    EXPECT_EQ(command.standardError.isEmpty(), std::string_view(c.standardError).empty());
    EXPECT_FALSE(command.dataFile.has_value());
  }
}

TEST(ParseCommandLine, TheDataFileIsMadeAbsolute) {
  EXPECT_EQ(app::ParseCommandLine({"verimund", "--data-file", "/data/../data/mine.vrm"}).dataFile,
            "/data/mine.vrm");
  EXPECT_EQ(app::ParseCommandLine({"verimund", "--data-file=sub/mine.vrm"}).dataFile,
            QDir::current().filePath("sub/mine.vrm"));
}

}  // namespace
