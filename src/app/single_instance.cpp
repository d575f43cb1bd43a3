// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <thread>

#include "app/data_location.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The holder may be between taking its lock and listening, or just ending: a later
// start looks again for this long before it calls the file in use.
constexpr auto kLookAgainFor = std::chrono::milliseconds(1500);
constexpr auto kLookAgainEvery = std::chrono::milliseconds(25);
// A holder that accepted the call answers from its event loop.
constexpr int kAnswerWithinMs = 5000;
constexpr char kRaised = 'R';

std::string Hex(std::string_view text) {
  const QByteArray hash = QCryptographicHash::hash(
      QByteArrayView(text.data(), static_cast<qsizetype>(text.size())), QCryptographicHash::Sha256);
  return hash.toHex().left(20).toStdString();
}

std::string Reason() { return std::strerror(errno); }

bool FillAddress(const std::string& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof(address.sun_path)) {
    errno = ENAMETOOLONG;
    return false;
  }
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

bool SameFile(int fd, const std::string& path) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
         opened.st_ino == named.st_ino;
}

// Calls the holder's socket; true when it answered that it comes to the front.
bool AskHolderToRaise(const std::string& socketPath) {
  sockaddr_un address{};
  if (!FillAddress(socketPath, address)) {
    return false;
  }
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    return false;
  }
  bool answered = false;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
    pollfd wait{fd, POLLIN, 0};
    char reply = 0;
    answered = ::poll(&wait, 1, kAnswerWithinMs) == 1 && ::read(fd, &reply, 1) == 1 && reply == kRaised;
  }
  ::close(fd);
  return answered;
}

}  // namespace

std::string InstanceKey(const std::string& dataFilePath) {
  struct stat info {};
  if (::stat(dataFilePath.c_str(), &info) == 0) {
    return Hex("file:" + std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino));
  }
  std::error_code error;
  const fs::path canonical = fs::weakly_canonical(fs::absolute(dataFilePath, error), error);
  return Hex("path:" + (error ? dataFilePath : canonical.string()));
}

SingleInstance::SingleInstance(std::string runtimeFolder, QObject* parent)
    : QObject(parent), m_runtimeFolder(std::move(runtimeFolder)) {}

// The socket goes while the lock is still held, so no later start finds a dead socket
// under a live lock.
SingleInstance::~SingleInstance() {
  for (Held& held : m_held) {
    delete held.notifier;
    if (held.serverFd >= 0) {
      ::unlink(SocketPath(held.key).c_str());
      ::close(held.serverFd);
    }
    ::close(held.lockFd);
  }
}

std::string SingleInstance::LockPath(const std::string& key) const {
  return InFolder(m_runtimeFolder, "verimund-" + key + ".lock");
}

std::string SingleInstance::SocketPath(const std::string& key) const {
  return InFolder(m_runtimeFolder, "verimund-" + key + ".socket");
}

SingleInstance::Outcome SingleInstance::Claim(const std::string& dataFilePath) {
  const std::string key = InstanceKey(dataFilePath);
  if (std::any_of(m_held.begin(), m_held.end(), [&key](const Held& held) { return held.key == key; })) {
    return Outcome::First;
  }
  if (m_runtimeFolder.empty()) {
    m_error = "there is no runtime folder for the instance lock";
    return Outcome::Failed;
  }
  const std::string lockPath = LockPath(key);
  const Clock::time_point deadline = Clock::now() + kLookAgainFor;
  for (;;) {
    const int fd = OpenLockFile(lockPath);
    if (fd < 0) {
      m_error = "cannot create the lock file " + lockPath + ": " + Reason();
      return Outcome::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      // A start that found the file unusable may have replaced it since it was opened.
      if (!SameFile(fd, lockPath)) {
        ::close(fd);
        continue;
      }
      // The process number is a note for a person; only the lock counts.
      const std::string pid = std::to_string(::getpid()) + "\n";
      [[maybe_unused]] const bool noted =
          ::ftruncate(fd, 0) == 0 &&
          ::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size());
      Held held{key, fd};
      if (!Listen(held)) {
        if (held.serverFd >= 0) {
          ::close(held.serverFd);
        }
        ::close(fd);
        return Outcome::Failed;
      }
      m_held.push_back(held);
      return Outcome::First;
    }
    const int lockError = errno;
    ::close(fd);
    if (lockError != EWOULDBLOCK && lockError != EINTR) {
      errno = lockError;
      m_error = "cannot lock " + lockPath + ": " + Reason();
      return Outcome::Failed;
    }
    if (AskHolderToRaise(SocketPath(key))) {
      return Outcome::HandedOver;
    }
    if (Clock::now() >= deadline) {
      return Outcome::InUse;
    }
    std::this_thread::sleep_for(kLookAgainEvery);
  }
}

// The lock file's content does not matter, only the lock on it. One that cannot be
// opened as a plain file of ours (unreadable, a link, a pipe) is stale: it is replaced.
int SingleInstance::OpenLockFile(const std::string& path) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int fd =
        ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
    struct stat info {};
    if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
      return fd;
    }
    const int openError = fd >= 0 ? EINVAL : errno;
    if (fd >= 0) {
      ::close(fd);
    }
    if (openError == ENOENT || openError == ENOTDIR || ::unlink(path.c_str()) != 0) {
      errno = openError;
      return -1;
    }
  }
  return -1;
}

bool SingleInstance::Listen(Held& held) {
  const std::string path = SocketPath(held.key);
  sockaddr_un address{};
  if (!FillAddress(path, address)) {
    m_error = "cannot listen at " + path + ": " + Reason();
    return false;
  }
  // A socket left by a program that crashed: the lock shows that it is gone.
  ::unlink(path.c_str());
  held.serverFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (held.serverFd < 0 ||
      ::bind(held.serverFd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
      ::listen(held.serverFd, 8) != 0) {
    m_error = "cannot listen at " + path + ": " + Reason();
    return false;
  }
  held.notifier = new QSocketNotifier(held.serverFd, QSocketNotifier::Read);
  const int serverFd = held.serverFd;
  connect(held.notifier, &QSocketNotifier::activated, this, [this, serverFd] { Answer(serverFd); });
  return true;
}

void SingleInstance::Answer(int serverFd) {
  for (;;) {
    const int client = ::accept4(serverFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (client < 0) {
      if (errno == EINTR || errno == ECONNABORTED) {
        continue;
      }
      return;
    }
    const bool told = ::write(client, &kRaised, 1) == 1;
    ::close(client);
    if (told) {
      emit RaiseRequested();
    }
  }
}

}  // namespace app
