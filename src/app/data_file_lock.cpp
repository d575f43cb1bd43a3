// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/data_file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace app {
namespace {

// A program on the same file that is just ending lets go of its lock in a moment.
constexpr auto kWaitForAnEndingHolder = std::chrono::milliseconds(1000);
constexpr auto kLookAgainEvery = std::chrono::milliseconds(25);

}  // namespace

DataFileLock::~DataFileLock() {
  if (m_fd >= 0) {
    ::close(m_fd);
  }
}

DataFileLock::Outcome DataFileLock::Lock(const std::string& path) {
  if (m_fd >= 0) {
    ::close(m_fd);
  }
  // Read-only is enough for flock, and works on a file the user may only read.
  m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (m_fd < 0) {
    return Outcome::NotLocked;
  }
  const auto deadline = std::chrono::steady_clock::now() + kWaitForAnEndingHolder;
  while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) {
      return Outcome::NotLocked;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      ::close(m_fd);
      m_fd = -1;
      return Outcome::InUse;
    }
    std::this_thread::sleep_for(kLookAgainEvery);
  }
  return Outcome::Locked;
}

}  // namespace app
