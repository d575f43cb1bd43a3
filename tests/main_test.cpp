#include <gtest/gtest.h>
#include <signal.h>

#include <QFile>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include "app/single_instance.h"
#include "support/temp_data_file.h"

namespace {

using testing_support::TempDataFile;

// The program as shipped, copied beside a data file of its own.
struct Installed {
  TempDataFile data;
  QString program = QString::fromStdString(data.Folder()) + "/verimund";

  Installed() { EXPECT_TRUE(QFile::copy(VERIMUND_PROGRAM, program)); }

  // True once the running program listens for later starts.
  bool Listening() const {
    QLocalSocket socket;
    socket.connectToServer(app::SingleInstance(QString::fromStdString(data.Path())).ServerName());
    return socket.waitForConnected(100);
  }
};

TEST(Program, ASecondStartLeavesTheFileAloneAndTheFirstEndsOnSigterm) {
  Installed installed;
  installed.data.Write(store::kWindowRecord, store::WindowRecord{-15, -15, {}});
  QProcess first;
  first.start(installed.program, {});
  ASSERT_TRUE(first.waitForStarted());
  QTRY_VERIFY_WITH_TIMEOUT(installed.Listening(), 10000);

  const std::string before = installed.data.Content();
  QProcess second;
  second.start(installed.program, {});
  ASSERT_TRUE(second.waitForFinished(10000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(installed.data.Content(), before);
  EXPECT_EQ(first.state(), QProcess::Running);

  // SIGTERM ends it as the close box does: the position it was centred at is stored,
  // the 640 x 480 pixel window in the middle of the screen to the pixel, 15 twips each.
  ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
  ASSERT_TRUE(first.waitForFinished(10000));
  EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(first.exitCode(), 0);
  const auto position = installed.data.Read<store::WindowRecord>(store::kWindowRecord);
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  EXPECT_EQ(position.Left, 15 * ((screen.width() - 640) / 2));
  EXPECT_EQ(position.Top, 15 * ((screen.height() - 480) / 2));
}

}  // namespace
