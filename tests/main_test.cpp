// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <memory>

#include "app/single_instance.h"
#include "store/data_file.h"
#include "support/temp_data_file.h"

namespace {

using testing_support::TempDataFile;

constexpr int kWaitMs = 20000;
const bool kRoot = ::geteuid() == 0;

// True when a program listens at the socket and answers that it comes to the front.
bool Answers(const std::string& socketPath) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socketPath.c_str(), sizeof(address.sun_path) - 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  bool answered = false;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
    pollfd wait{fd, POLLIN, 0};
    char reply = 0;
    answered = ::poll(&wait, 1, 2000) == 1 && ::read(fd, &reply, 1) == 1;
  }
  ::close(fd);
  return answered;
}

void SetMode(const QString& path, mode_t mode) {
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

void Own(const QString& path, uid_t uid) {
  if (kRoot) {
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), uid, uid), 0);
  }
}

// Every folder and file under `root` without write permission, or with it again.
void SetWritable(const QString& root, bool writable) {
  QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  QStringList paths{root};
  while (it.hasNext()) {
    paths << it.next();
  }
  for (const QString& path : paths) {
    const QFileInfo info(path);
    if (!info.isSymLink()) {
      const mode_t base = info.isDir() || info.isExecutable() ? 0555 : 0444;
      SetMode(path, writable ? base | 0200 : base);
    }
  }
}

// An ordinary user: with the test running as root (as in CI), a uid without rights
// of its own, so permission bits hold; otherwise the test's own user. Each has a
// home, data and runtime folder of its own, and no system data folders.
class Account {
 public:
  explicit Account(uid_t rootAs) : m_uid(kRoot ? rootAs : ::getuid()) {
    SetMode(m_dir.path(), 0755);
    for (const char* folder : {"home", "home/.local/share", "runtime", "no-system-data"}) {
      QDir(m_dir.path()).mkpath(folder);
      Own(m_dir.filePath(folder), m_uid);
    }
    SetMode(Runtime(), 0700);
    // Sanitizer suppressions must be readable by this user.
    const QString options = qEnvironmentVariable("LSAN_OPTIONS");
    const QRegularExpressionMatch match = QRegularExpression("suppressions=([^:]*)").match(options);
    m_lsanOptions = options;
    if (match.hasMatch() && QFile::copy(match.captured(1), m_dir.filePath("lsan.supp"))) {
      SetMode(m_dir.filePath("lsan.supp"), 0644);
      m_lsanOptions.replace(match.captured(0), "suppressions=" + m_dir.filePath("lsan.supp"));
    }
  }

  QString Home() const { return m_dir.filePath("home"); }
  QString DataHome() const { return m_dir.filePath("home/.local/share"); }
  QString Runtime() const { return m_dir.filePath("runtime"); }
  QString UserCopy() const { return DataHome() + "/verimund/Vrmd98.vrm"; }
  uid_t Uid() const { return m_uid; }

  // Starts `program` as this user, on the offscreen platform.
  void Start(QProcess& process, const QString& program, const QStringList& arguments = {}) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", Home());
    environment.insert("XDG_DATA_HOME", DataHome());
    environment.insert("XDG_RUNTIME_DIR", m_runtimeOverride.isEmpty() ? Runtime() : m_runtimeOverride);
    environment.insert("XDG_DATA_DIRS", m_dir.filePath("no-system-data"));
    environment.insert("XDG_CONFIG_HOME", Home() + "/.config");
    environment.insert("XDG_CACHE_HOME", Home() + "/.cache");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("LSAN_OPTIONS", m_lsanOptions);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(Home());
    if (kRoot) {
      const QString id = QString::number(m_uid);
      process.start(
          "setpriv",
          QStringList{"--reuid=" + id, "--regid=" + id, "--clear-groups", "--", program} + arguments);
    } else {
      process.start(program, arguments);
    }
    process.waitForStarted(kWaitMs);
  }

  // True when `shell` exits 0 when run as this user.
  bool Can(const QString& shell) const {
    QProcess process;
    Start(process, "/bin/sh", {"-c", shell});
    return process.waitForFinished(kWaitMs) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
  }

  // Later starts look for the lock and socket in another runtime folder.
  void UseRuntime(const QString& folder) { m_runtimeOverride = folder; }

 private:
  QTemporaryDir m_dir;
  uid_t m_uid;
  QString m_lsanOptions;
  QString m_runtimeOverride;
};

// Waits until the program on `dataFile` with that runtime folder answers calls.
bool Running(const QString& runtime, const QString& dataFile) {
  const QDeadlineTimer deadline(kWaitMs);
  while (!deadline.hasExpired()) {
    if (QFile::exists(dataFile) && Answers(app::SingleInstance(runtime.toStdString())
                                               .SocketPath(app::InstanceKey(dataFile.toStdString())))) {
      return true;
    }
    QTest::qWait(20);
  }
  return false;
}

// SIGTERM ends the program as its close box does; the exit status is returned.
int Terminate(QProcess& process) {
  ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
  if (!process.waitForFinished(kWaitMs) || process.exitStatus() != QProcess::NormalExit) {
    return -1;
  }
  return process.exitCode();
}

// Reads standard error until it holds `text`.
bool SaysOnStandardError(QProcess& process, const QString& text, QString& said) {
  const QDeadlineTimer deadline(kWaitMs);
  while (!said.contains(text) && !deadline.hasExpired() && process.state() == QProcess::Running) {
    process.waitForReadyRead(100);
    said += QString::fromLocal8Bit(process.readAllStandardError());
  }
  return said.contains(text);
}

// Where a first start puts the window: the 640-pixel window in the middle of the
// screen to the pixel, 15 twips each.
int CentredLeft() {
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  return 15 * ((screen.width() - 640) / 2);
}
int CentredTop() {
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  return 15 * ((screen.height() - 480) / 2);
}

TEST(Program, HelpVersionAndMistakesNeedNoDisplay) {
  struct Case {
    QStringList arguments;
    int status;
    const char* standardOutput;
    const char* standardError;
  };
  const Case cases[] = {
      {{"--help"}, 0, "--data-file <path>", ""},
      {{"--version"}, 0, "verimund 2.0.0\n", ""},
      {{"--no-such-option"}, 1, "", "verimund: Unknown option 'no-such-option'."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
      environment.remove(name);
    }
    process.setProcessEnvironment(environment);
    process.start(VERIMUND_PROGRAM, c.arguments);
    ASSERT_TRUE(process.waitForFinished(kWaitMs));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), c.status);
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_TRUE(out.contains(c.standardOutput)) << out.toStdString();
    EXPECT_TRUE(err.contains(c.standardError)) << err.toStdString();
    EXPECT_EQ(out.isEmpty(), std::string_view(c.standardOutput).empty()) << out.toStdString();
  }
}

TEST(Program, ASecondStartHandsOverLeavesTheFileAloneAndTheFirstEndsOnSigterm) {
  // A folder with the program and a data file it may write: used in place.
  TempDataFile data;
  const QString program = QString::fromStdString(data.Folder()) + "/verimund";
  ASSERT_TRUE(QFile::copy(VERIMUND_PROGRAM, program));
  data.Write(store::kWindowRecord, store::WindowRecord{-15, -15, {}});
  QTemporaryDir runtime;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_RUNTIME_DIR", runtime.path());
  QProcess first;
  first.setProcessEnvironment(environment);
  first.start(program, {});
  ASSERT_TRUE(Running(runtime.path(), QString::fromStdString(data.Path())));

  const std::string before = data.Content();
  QProcess second;
  second.setProcessEnvironment(environment);
  second.start(program, {});
  ASSERT_TRUE(second.waitForFinished(kWaitMs));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(data.Content(), before);
  EXPECT_EQ(first.state(), QProcess::Running);

  EXPECT_EQ(Terminate(first), 0);
  const auto position = data.Read<store::WindowRecord>(store::kWindowRecord);
  EXPECT_EQ(position.Left, CentredLeft());
  EXPECT_EQ(position.Top, CentredTop());
}

// The program installed with `cmake --install` into a temporary prefix, and a copied
// folder with the program and a data file beside it, both made read-only.
class ReadOnlyInstall : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_dir = new QTemporaryDir;
    SetMode(s_dir->path(), 0755);
    QProcess install;
    install.start(CMAKE_COMMAND, {"--install", PROJECT_BINARY_DIR, "--prefix", Prefix()});
    ASSERT_TRUE(install.waitForFinished(120000)) << install.errorString().toStdString();
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();

    QDir().mkpath(Portable());
    ASSERT_TRUE(QFile::copy(Prefix() + "/bin/verimund", Portable() + "/verimund"));
    ASSERT_TRUE(QFile::copy(Prefix() + "/share/verimund/Vrmd98.vrm", Portable() + "/Vrmd98.vrm"));
    SetWritable(Prefix(), false);
    SetWritable(Portable(), false);
  }
  static void TearDownTestSuite() {
    SetWritable(s_dir->path(), true);
    delete s_dir;
  }
  static QString Prefix() { return s_dir->filePath("prefix"); }
  static QString Portable() { return s_dir->filePath("portable"); }

  static QTemporaryDir* s_dir;
};
QTemporaryDir* ReadOnlyInstall::s_dir = nullptr;

TEST_F(ReadOnlyInstall, AnOrdinaryUserGetsACopyOfTheirOwnThatKeepsTheirEdits) {
  struct Layout {
    const char* what;
    QString program;
    QString shipped;
  };
  const Layout layouts[] = {
      {"installed", Prefix() + "/bin/verimund", Prefix() + "/share/verimund/Vrmd98.vrm"},
      {"read-only portable folder", Portable() + "/verimund", Portable() + "/Vrmd98.vrm"},
  };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.what);
    Account user(65534);
    QFile shippedFile(layout.shipped);
    ASSERT_TRUE(shippedFile.open(QIODevice::ReadOnly));
    const QByteArray shipped = shippedFile.readAll();
    ASSERT_FALSE(user.Can("echo >>" + layout.shipped)) << "the shipped file is writable for the test user";

    QProcess first;
    user.Start(first, layout.program);
    ASSERT_TRUE(Running(user.Runtime(), user.UserCopy())) << first.readAllStandardError().toStdString();
    EXPECT_EQ(Terminate(first), 0);
    store::DataFile copy;
    ASSERT_TRUE(copy.Open(user.UserCopy().toStdString()).ok());
    // The first run centred the window and stored where it was.
    EXPECT_EQ(copy.Read<store::WindowRecord>(store::kWindowRecord).record.Left, CentredLeft());
    ASSERT_TRUE(copy.Write(store::CategoryTitleRecord(1), store::UnitRecord{"1", "My edit", "Default"}).ok());
    ASSERT_TRUE(copy.Close().ok());

    // A lock file the user cannot read, as a crash of another kind might leave, is stale.
    SetMode(QString::fromStdString(app::SingleInstance(user.Runtime().toStdString())
                                       .LockPath(app::InstanceKey(user.UserCopy().toStdString()))),
            0);
    QProcess again;
    user.Start(again, layout.program);
    ASSERT_TRUE(Running(user.Runtime(), user.UserCopy())) << again.readAllStandardError().toStdString();
    EXPECT_EQ(Terminate(again), 0);
    ASSERT_TRUE(copy.Open(user.UserCopy().toStdString()).ok());
    EXPECT_EQ(copy.Read<store::UnitRecord>(store::CategoryTitleRecord(1)).record.Name, "My edit");
    EXPECT_EQ(shippedFile.seek(0) ? shippedFile.readAll() : QByteArray(), shipped);
  }
}

TEST_F(ReadOnlyInstall, TwoUsersRunTheirOwnCopiesAtTheSameTime) {
  Account first(65534);
  Account second(65533);
  QProcess one;
  QProcess two;
  first.Start(one, Prefix() + "/bin/verimund");
  ASSERT_TRUE(Running(first.Runtime(), first.UserCopy()));
  second.Start(two, Prefix() + "/bin/verimund");
  ASSERT_TRUE(Running(second.Runtime(), second.UserCopy())) << two.readAllStandardError().toStdString();
  EXPECT_EQ(one.state(), QProcess::Running);
  EXPECT_EQ(Terminate(one), 0);
  EXPECT_EQ(Terminate(two), 0);
}

TEST_F(ReadOnlyInstall, StartsThatCannotGoOnSayWhyAndEndWithStatusOne) {
  Account user(65534);
  QProcess running;
  user.Start(running, Prefix() + "/bin/verimund");
  ASSERT_TRUE(Running(user.Runtime(), user.UserCopy()));
  const QByteArray before = [&] {
    QFile file(user.UserCopy());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }();

  // Another start on the same file whose runtime folder is elsewhere cannot reach the
  // first: the file's own lock refuses it.
  Account elsewhere(65534);
  Account unwritableHome(65534);
  SetMode(unwritableHome.DataHome(), 0555);
  Own(unwritableHome.DataHome(), 0);
  struct Case {
    const char* what;
    const Account& account;
    QStringList arguments;
    QString message;
  };
  const Case cases[] = {
      {"same data file, unreachable",
       elsewhere,
       {"--data-file", user.UserCopy()},
       "The data file " + user.UserCopy() + " is in use by another program."},
      {"no user copy can be made",
       unwritableHome,
       {},
       "cannot make your data file " + unwritableHome.UserCopy() + ": Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QProcess refused;
    c.account.Start(refused, Prefix() + "/bin/verimund", c.arguments);
    QString said;
    ASSERT_TRUE(SaysOnStandardError(refused, c.message, said)) << said.toStdString();
    // The message box waits for its OK; a SIGTERM ends the program as pressing it would.
    EXPECT_FALSE(refused.waitForFinished(300));
    EXPECT_EQ(Terminate(refused), 1);
  }
  EXPECT_FALSE(QFileInfo::exists(unwritableHome.DataHome() + "/verimund"));
  EXPECT_EQ(running.state(), QProcess::Running);
  EXPECT_EQ(Terminate(running), 0);
  QFile file(user.UserCopy());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().mid(60 * 27), before.mid(60 * 27)) << "only the window record may change";
}

}  // namespace
