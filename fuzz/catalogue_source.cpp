// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue source reader on any text: errors or a catalogue, never a fault or a
// hang; a catalogue read writes back as source that builds the same file.
#include "catalogue_source.h"
#include "data_file_image.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  catalogue::Catalogue read;
  std::vector<catalogue::SourceError> errors;
  catalogue::ParseSource(text, "fuzz.txt", read, errors);
  for (const catalogue::SourceError& error : errors) {
    fuzz::Require(error.line >= 1 && !error.message.empty());
  }
  if (!errors.empty()) {
    return 0;
  }
  catalogue::WriteListing(read);
  catalogue::Catalogue again;
  catalogue::ParseSource(catalogue::WriteSource(read), "again.txt", again, errors);
  fuzz::Require(errors.empty());
  fuzz::Require(catalogue::BuildImage(again) == catalogue::BuildImage(read));
  return 0;
}
