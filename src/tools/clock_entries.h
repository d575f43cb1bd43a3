// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/data_file.h"
#include "store/records.h"

// The personal clock's name, birth date and birth time live in record 28 between runs.
namespace tools {

// Reads record 28. When it cannot be read, `entries` stay as they were.
[[nodiscard]] store::Status LoadClockEntries(const store::DataFile& file, store::ClockRecord& entries);

// Writes record 28 and makes it durable.
[[nodiscard]] store::Status SaveClockEntries(store::DataFile& file, const store::ClockRecord& entries);

}  // namespace tools
