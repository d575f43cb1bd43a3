// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cerrno>

#include "store/system_calls.h"

namespace testing_support {

// While it lives, the store's first two reads fail with "Input/output error": a
// block read, and then the first of the records that the store reads alone instead.
class FailingFirstReads {
 public:
  FailingFirstReads() : m_installed(m_seam) {}

 private:
  store::FaultSeam m_seam{.failFrom = 1, .failCount = 2, .failErrno = EIO, .only = store::SystemCall::Read};
  store::ScopedFaultSeam m_installed;
};

}  // namespace testing_support
