// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "catalogue_source.h"
#include "support/temp_folder.h"

namespace testing_support {

// The catalogue as the build ships it, read afresh from its source files (a
// comma-separated list, as the build passes them in). A source error fails the test.
inline catalogue::Catalogue ShippedCatalogue(const std::string& sourceList) {
  catalogue::Catalogue shipped;
  std::vector<catalogue::SourceError> errors;
  std::istringstream files(sourceList);
  for (std::string file; std::getline(files, file, ',');) {
    catalogue::ParseSource(FileContent(file), file, shipped, errors);
  }
  EXPECT_TRUE(errors.empty()) << errors.front().ToString();
  return shipped;
}

}  // namespace testing_support
