// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace app {

// An advisory lock (flock) on the data file, taken on a descriptor of its own and held
// while the object lives, so no second program of any kind writes the same file, even
// one that started with another runtime folder. The data file's own descriptor may
// close and open again without losing it.
class DataFileLock {
 public:
  enum class Outcome {
    Locked,
    NotLocked,  // no file to lock, or one that cannot be opened: opening it will say why
    InUse,      // another program holds the lock
  };

  DataFileLock() = default;
  ~DataFileLock();
  DataFileLock(const DataFileLock&) = delete;
  DataFileLock& operator=(const DataFileLock&) = delete;

  Outcome Lock(const std::string& path);

 private:
  int m_fd = -1;
};

}  // namespace app
