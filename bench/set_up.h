// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "store/data_file.h"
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

// A new data file at `path` holding the signature alone, open in `file`.
inline void OpenNewDataFile(store::DataFile& file, const std::string& path) {
  if (!std::ofstream(path, std::ios::binary | std::ios::trunc)) {
    std::fprintf(stderr, "cannot create the data file %s\n", path.c_str());
    std::exit(1);
  }
  Required(file.Open(path));
  Required(file.Write(store::kHeaderRecord, store::HeaderRecord{store::kSignature, {}}));
}

}  // namespace bench
