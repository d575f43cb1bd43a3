// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

inline constexpr const char* kDataFileName = "Vrmd98.vrm";
inline constexpr const char* kDefinitionsFileName = "definitions.txt";

// A relative path inside a folder: "/opt/vm" and "share/x" give "/opt/vm/share/x";
// in no folder ("") it stays as it is. Plain strings, not std::filesystem, whose paths
// would be the only reason start-up reads another 128 KiB of the C++ library.
std::string InFolder(const std::string& folder, const std::string& relative);

// The folder that holds this one: "/opt/vm/bin" gives "/opt/vm", "/usr" gives "/", "/"
// stays "/" and a folder named without a slash ("bin") gives "".
std::string ParentFolder(const std::string& folder);

// What start-up finds on disk, gathered once so the choice below is a plain function.
struct LocationFacts {
  std::optional<std::string> namedFile;  // --data-file, made absolute
  std::string besideProgram;             // <program folder>/Vrmd98.vrm
  bool besideProgramExists = false;
  bool besideProgramWritable = false;
  bool programFolderWritable = false;
  std::string userCopy;  // <user data folder>/verimund/Vrmd98.vrm
  bool userCopyExists = false;
  // Readable shipped files, most wanted first: beside the program, in the
  // installation's share folder, then in the system's data folders.
  std::vector<std::string> shippedFiles;
};

struct DataLocation {
  std::string path;
  // The shipped file the user's copy is made from before the first start.
  std::optional<std::string> copyFrom;
  bool operator==(const DataLocation&) const = default;
};

// A named file is used as given. A file beside the program is used in place when the
// user may write it and its folder (a build tree, a copied folder). Otherwise the
// user's own copy is used, made from the first shipped file when there is none yet;
// with nothing shipped the user copy's path is opened and reported missing.
DataLocation ChooseDataLocation(const LocationFacts& facts);

// Probes the disk for the facts. `dataHome` is the user's data folder (for example
// ~/.local/share); `dataFolders` are where else a shipped file may be (/usr/share ...),
// the user's own copy among them passed over.
LocationFacts GatherLocationFacts(const std::optional<std::string>& namedFile,
                                  const std::string& programFolder, const std::string& dataHome,
                                  const std::vector<std::string>& dataFolders);

// readme.txt beside the program, else the installed one in the installation's or the
// system's documentation folders; empty when there is none.
std::string FindReadme(const std::string& programFolder, const std::vector<std::string>& dataFolders);

// The units' definitions, found as the shipped data file is: beside the program (a
// build tree, a copied folder), else in the installation's or the system's
// share/verimund; empty when there are none.
std::string FindDefinitions(const std::string& programFolder, const std::vector<std::string>& dataFolders);

}  // namespace app
