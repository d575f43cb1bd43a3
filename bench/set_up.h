// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <cstdlib>

#include "store/status.h"

namespace bench {

// A benchmark whose data file cannot be set up ends the run: its figures would mean
// nothing.
inline void Required(const store::Status& status) {
  if (!status) {
    std::fprintf(stderr, "cannot set up the data file: %s\n", status.message().c_str());
    std::exit(1);
  }
}

}  // namespace bench
