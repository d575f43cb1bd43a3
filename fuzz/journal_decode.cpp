// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes decode to a journal or to nothing, and a journal that decodes encodes back
// to exactly the bytes it came from, so nothing the reader accepts can be misplayed.
#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "fuzz_input.h"
#include "store/journal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  if (const std::optional<store::Journal> journal = store::DecodeJournal(bytes)) {
    const std::vector<std::uint8_t> encoded = store::EncodeJournal(*journal);
    fuzz::Require(std::equal(encoded.begin(), encoded.end(), bytes.begin(), bytes.end()));
  }
  return 0;
}
