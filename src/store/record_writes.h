#pragma once

#include <span>

#include "store/data_file.h"
#include "store/records.h"

namespace store {

// One record's new bytes within a save of several records.
struct RecordImage {
  RecordNumber number = 0;
  RecordBytes bytes{};
};

// Writes the records of one save in order, then flushes. Stops at the first failed
// write and returns it, so a caller keeps every edit on screen and can say why.
[[nodiscard]] Status WriteRecords(DataFile& file, std::span<const RecordImage> records);

}  // namespace store
