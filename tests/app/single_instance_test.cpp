// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/single_instance.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <future>

#include "app/data_file_lock.h"
#include "store/data_file.h"

namespace {

namespace fs = std::filesystem;
using Outcome = app::SingleInstance::Outcome;

// A runtime folder and a data file in a fresh temporary folder.
class Instances : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    m_runtime = Path("runtime");
    fs::create_directory(m_runtime);
    m_dataFile = Path("Vrmd98.vrm");
    std::ofstream(m_dataFile) << "VRMD9803";
  }

  std::string Path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)).toStdString(); }

  // A later start claims from another thread, as another program would, while this
  // thread's event loop lets the first answer.
  Outcome LaterStart(const std::string& dataFile) {
    auto claimed = std::async(std::launch::async, [this, dataFile] {
      app::SingleInstance later(m_runtime);
      return later.Claim(dataFile);
    });
    while (claimed.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
      QTest::qWait(5);
    }
    return claimed.get();
  }

  QTemporaryDir m_dir;
  std::string m_runtime;
  std::string m_dataFile;
};

TEST_F(Instances, ALaterStartOnTheSameFileHandsOverAndTheFirstComesToTheFront) {
  app::SingleInstance first(m_runtime);
  ASSERT_EQ(first.Claim(m_dataFile), Outcome::First);
  QSignalSpy raised(&first, &app::SingleInstance::RaiseRequested);

  fs::create_symlink(m_dataFile, Path("symlinked.vrm"));
  fs::create_hard_link(m_dataFile, Path("hardlinked.vrm"));
  for (const std::string& path : {m_dataFile, Path("symlinked.vrm"), Path("hardlinked.vrm")}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(LaterStart(path), Outcome::HandedOver);
  }
  EXPECT_EQ(raised.count(), 3);

  std::ofstream(Path("other.vrm")) << "VRMD9803";
  app::SingleInstance other(m_runtime);
  EXPECT_EQ(other.Claim(Path("other.vrm")), Outcome::First);
}

TEST_F(Instances, AMissingFileIsKnownByItsCanonicalPathUntilItExists) {
  fs::create_directory(Path("sub"));
  const std::string missing = Path("sub/new.vrm");
  EXPECT_EQ(app::InstanceKey(missing), app::InstanceKey(Path("sub/../sub/./new.vrm")));
  EXPECT_NE(app::InstanceKey(missing), app::InstanceKey(m_dataFile));

  // The first claims the path, makes the file and claims its identity as well.
  app::SingleInstance first(m_runtime);
  ASSERT_EQ(first.Claim(missing), Outcome::First);
  EXPECT_EQ(LaterStart(missing), Outcome::HandedOver);
  std::ofstream(missing) << "VRMD9803";
  ASSERT_EQ(first.Claim(missing), Outcome::First);
  EXPECT_EQ(LaterStart(missing), Outcome::HandedOver);
}

TEST_F(Instances, AnEndedOrCrashedFirstLeavesNothingThatBlocksTheNext) {
  const std::string key = app::InstanceKey(m_dataFile);
  {
    app::SingleInstance ended(m_runtime);
    ASSERT_EQ(ended.Claim(m_dataFile), Outcome::First);
    EXPECT_TRUE(fs::exists(ended.SocketPath(key)));
  }
  app::SingleInstance probe(m_runtime);
  EXPECT_FALSE(fs::exists(probe.SocketPath(key)));

  // Whatever a crash or another program left in the lock file's place is stale.
  const std::string lock = probe.LockPath(key);
  const std::string elsewhere = Path("elsewhere.txt");
  const std::pair<const char*, std::function<void()>> leftovers[] = {
      {"an empty lock file", [&] { std::ofstream{lock}; }},
      {"a foreign lock file", [&] { std::ofstream(lock) << "not a process number\n"; }},
      {"a symbolic link", [&] { fs::create_symlink(elsewhere, lock); }},
      {"a named pipe", [&] { ::mkfifo(lock.c_str(), 0600); }},
      {"a socket without a server", [&] { std::ofstream(probe.SocketPath(key)) << "stale"; }},
  };
  for (const auto& [what, leave] : leftovers) {
    SCOPED_TRACE(what);
    std::ofstream(elsewhere) << "keep";
    fs::remove(lock);
    leave();
    app::SingleInstance next(m_runtime);
    ASSERT_EQ(next.Claim(m_dataFile), Outcome::First);
    EXPECT_EQ(LaterStart(m_dataFile), Outcome::HandedOver);
    std::ifstream kept(elsewhere);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep");
  }
}

TEST_F(Instances, ALockHeldByAProgramThatDoesNotAnswerMeansInUse) {
  app::SingleInstance probe(m_runtime);
  const int held = ::open(probe.LockPath(app::InstanceKey(m_dataFile)).c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  EXPECT_EQ(LaterStart(m_dataFile), Outcome::InUse);
  ::close(held);
  EXPECT_EQ(LaterStart(m_dataFile), Outcome::First);
}

TEST_F(Instances, NoLockOrSocketMeansFailedWithTheReason) {
  const std::string key = app::InstanceKey(m_dataFile);
  const std::string longFolder = m_runtime + "/" + std::string(100, 'r');
  fs::create_directory(longFolder);
  struct Case {
    const char* what;
    std::string runtime;
    const char* reason;
  };
  const Case cases[] = {
      {"no runtime folder at all", "", "no runtime folder"},
      {"a runtime folder that does not exist", Path("gone"), "No such file or directory"},
      {"a folder where the lock file belongs", m_runtime, "Is a directory"},
      {"a socket path too long for the system", longFolder, "File name too long"},
  };
  fs::create_directory(app::SingleInstance(m_runtime).LockPath(key));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app::SingleInstance instance(c.runtime);
    EXPECT_EQ(instance.Claim(m_dataFile), Outcome::Failed);
    EXPECT_NE(instance.Error().find(c.reason), std::string::npos) << instance.Error();
  }
  // A failed claim holds nothing: the next start with a usable folder is first.
  app::SingleInstance next(Path("runtime2"));
  fs::create_directory(Path("runtime2"));
  EXPECT_EQ(next.Claim(m_dataFile), Outcome::First);
}

TEST_F(Instances, TheDataFileLockOutlivesTheFileBeingClosedAndEndsWithItsOwner) {
  EXPECT_EQ(app::DataFileLock().Lock(Path("missing.vrm")), app::DataFileLock::Outcome::NotLocked);
  {
    app::DataFileLock first;
    ASSERT_EQ(first.Lock(m_dataFile), app::DataFileLock::Outcome::Locked);
    // The data file's own descriptor opening and closing must not let the lock go, as
    // a record lock (fcntl) would.
    store::DataFile file;
    ASSERT_TRUE(file.Open(m_dataFile).ok());
    ASSERT_TRUE(file.Close().ok());
    fs::create_hard_link(m_dataFile, Path("hardlinked.vrm"));
    EXPECT_EQ(app::DataFileLock().Lock(m_dataFile), app::DataFileLock::Outcome::InUse);
    EXPECT_EQ(app::DataFileLock().Lock(Path("hardlinked.vrm")), app::DataFileLock::Outcome::InUse);
  }
  EXPECT_EQ(app::DataFileLock().Lock(m_dataFile), app::DataFileLock::Outcome::Locked);
}

}  // namespace
