#include "store/record_writes.h"

namespace store {

Status WriteRecords(DataFile& file, std::span<const RecordImage> records) {
  for (const RecordImage& image : records) {
    if (Status written = file.WriteBytes(image.number, image.bytes); !written) {
      return written;
    }
  }
  return file.Flush();
}

}  // namespace store
