// SPDX-License-Identifier: GPL-3.0-or-later
// What `vrm_datafile check` and `dump` do with the bytes of any file: the check names
// records that exist, and the dump builds again into the same records.
#include "catalogue_source.h"
#include "data_file_image.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (const catalogue::Problem& problem : catalogue::CheckImage(bytes)) {
    fuzz::Require(problem.record >= 0 && problem.record <= store::kLastRecord + 1);
  }
  const catalogue::Catalogue dumped = catalogue::ReadImage(catalogue::ImageFromBytes(bytes));
  catalogue::Catalogue built;
  std::vector<catalogue::SourceError> errors;
  catalogue::ParseSource(catalogue::WriteSource(dumped), "dump.txt", built, errors);
  fuzz::Require(errors.empty());
  fuzz::Require(catalogue::BuildImage(built) == catalogue::BuildImage(dumped));
  return 0;
}
