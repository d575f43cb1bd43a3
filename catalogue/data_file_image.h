// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "catalogue_source.h"
#include "store/records.h"

// A whole data file as records in memory: built from a catalogue, read back into one,
// and checked for what would break the program.
namespace catalogue {

using Image = std::vector<store::RecordBytes>;  // record n at index n - 1

// Records 1 to 4833. Records no one reads are zero bytes; categories the catalogue
// leaves out get an empty title and 32 hidden, empty slots.
Image BuildImage(const Catalogue& catalogue);

// Cuts the bytes into records; a short last record is filled with zero bytes.
Image ImageFromBytes(const std::string& bytes);
std::string BytesFromImage(const Image& image);

// What the records hold, as a catalogue of plain factor texts. Records beyond the end
// read as zero bytes, as the program reads them.
Catalogue ReadImage(const Image& image);

struct Problem {
  int record = 0;  // 0 when it concerns the whole file
  std::string message;
  std::string ToString() const;
};

// Signature, length, and in each category with shown units: exactly one shown base
// unit (factor exactly 1) and a positive number as every shown factor.
std::vector<Problem> CheckImage(const std::string& bytes);

// Categories whose display choice hides a value: typing 1 beside the base unit does not
// show every other shown unit whole in its box and to 3 significant digits. Each names
// the units and, where one exists, the choice that would show them all.
std::vector<Problem> CheckDisplays(const Image& image);

}  // namespace catalogue
