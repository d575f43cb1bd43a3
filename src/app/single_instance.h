// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <string>
#include <vector>

class QSocketNotifier;

namespace app {

// The name both programs on one data file meet at: the file's device and inode once it
// exists, so a symlinked or hard-linked path is the same file, else its canonical path.
std::string InstanceKey(const std::string& dataFilePath);

// Keeps one running program per user and data file: two programs writing one file
// would lose a user's edits. The first holds a lock file in the user's runtime folder
// and listens on a Unix socket beside it; a later start asks it to come to the front.
class SingleInstance : public QObject {
  Q_OBJECT

 public:
  enum class Outcome {
    First,       // this program holds the lock and listens
    HandedOver,  // the holder answered and comes to the front; end quietly
    InUse,       // the lock is held by a program that does not answer
    Failed,      // the lock or the socket cannot be made; Error() says why
  };

  explicit SingleInstance(std::string runtimeFolder, QObject* parent = nullptr);
  ~SingleInstance() override;
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // Claims the data file at the path under its key. Call again once a missing file has
  // been made: its identity is then a new key, which is claimed as well.
  Outcome Claim(const std::string& dataFilePath);
  const std::string& Error() const { return m_error; }

  std::string LockPath(const std::string& key) const;
  std::string SocketPath(const std::string& key) const;

 signals:
  // Another start of the program asked this one to come to the front.
  void RaiseRequested();

 private:
  struct Held {
    std::string key;
    int lockFd = -1;
    int serverFd = -1;
    QSocketNotifier* notifier = nullptr;
  };

  int OpenLockFile(const std::string& path);
  bool Listen(Held& held);
  void Answer(int serverFd);

  std::string m_runtimeFolder;
  std::vector<Held> m_held;
  std::string m_error;
};

}  // namespace app
