// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cerrno>
#include <limits>

#include "store/system_calls.h"

namespace testing_support {

// While it lives, every write the store makes, to the data file and to its journal,
// fails with "No space left on device", as on a full disk.
class FullDisk {
 public:
  FullDisk() : m_installed(m_seam) {}

 private:
  store::FaultSeam m_seam{.failFrom = 1,
                          .failCount = std::numeric_limits<long>::max(),
                          .failErrno = ENOSPC,
                          .only = store::SystemCall::Write};
  store::ScopedFaultSeam m_installed;
};

}  // namespace testing_support
