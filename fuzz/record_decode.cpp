// SPDX-License-Identifier: GPL-3.0-or-later
// Every record layout decodes any 60 bytes, and the text and number records encode
// what they decode back into bytes that decode the same. (The header's signature is
// kept as its raw bytes, to be compared, and is never written back.)
#include <algorithm>

#include "fuzz_input.h"
#include "store/records.h"

namespace {

template <typename Record>
void RoundTrip(const store::RecordBytes& bytes) {
  const Record record = store::Decode<Record>(bytes);
  fuzz::Require(store::Decode<Record>(store::Encode(record)) == record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  store::RecordBytes bytes{};
  std::copy_n(data, std::min(size, bytes.size()), bytes.begin());
  RoundTrip<store::UnitRecord>(bytes);
  store::HasSignature(store::Decode<store::HeaderRecord>(bytes));
  RoundTrip<store::WindowRecord>(bytes);
  RoundTrip<store::ClockRecord>(bytes);
  return 0;
}
