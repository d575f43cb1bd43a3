// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/clock_entries.h"

namespace tools {

store::Status LoadClockEntries(const store::DataFile& file, store::ClockRecord& entries) {
  auto read = file.Read<store::ClockRecord>(store::kClockRecord);
  if (read.ok()) {
    entries = std::move(read.record);
  }
  return read.status;
}

store::Status SaveClockEntries(store::DataFile& file, const store::ClockRecord& entries) {
  if (store::Status written = file.Write(store::kClockRecord, entries); !written) {
    return written;
  }
  return file.Flush();
}

}  // namespace tools
