// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/data_location.h"

#include <unistd.h>

namespace app {
namespace {

constexpr const char* kFolderName = "verimund";

bool Exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }
bool Readable(const std::string& path) { return ::access(path.c_str(), R_OK) == 0; }
// access() asks with the real user's rights, as the program will open the file, and
// reports a read-only mount too.
bool Writable(const std::string& path) { return ::access(path.c_str(), W_OK) == 0; }

// Where a file the program comes with may be, most wanted first: beside the program,
// in the installation's own share folder (/usr/bin/verimund -> /usr/share/...), then
// in each of the data folders.
std::vector<std::string> ShippedCandidates(const std::string& programFolder, const std::string& name,
                                           const std::vector<std::string>& dataFolders,
                                           const std::string& relative) {
  std::vector<std::string> files{InFolder(programFolder, name),
                                 InFolder(ParentFolder(programFolder), "share/" + relative)};
  for (const std::string& folder : dataFolders) {
    files.push_back(InFolder(folder, relative));
  }
  return files;
}

std::string FirstReadable(const std::vector<std::string>& candidates) {
  for (const std::string& candidate : candidates) {
    if (Readable(candidate)) {
      return candidate;
    }
  }
  return {};
}

}  // namespace

std::string InFolder(const std::string& folder, const std::string& relative) {
  if (folder.empty()) {
    return relative;
  }
  return folder.back() == '/' ? folder + relative : folder + '/' + relative;
}

std::string ParentFolder(const std::string& folder) {
  const std::size_t end = folder.find_last_not_of('/');
  if (end == std::string::npos) {
    return folder.empty() ? folder : "/";
  }
  const std::size_t slash = folder.rfind('/', end);
  if (slash == std::string::npos) {
    return "";
  }
  const std::size_t parentEnd = folder.find_last_not_of('/', slash);
  return parentEnd == std::string::npos ? "/" : folder.substr(0, parentEnd + 1);
}

DataLocation ChooseDataLocation(const LocationFacts& facts) {
  if (facts.namedFile) {
    return {*facts.namedFile, std::nullopt};
  }
  if (facts.besideProgramExists && facts.besideProgramWritable && facts.programFolderWritable) {
    return {facts.besideProgram, std::nullopt};
  }
  DataLocation location{facts.userCopy, std::nullopt};
  if (!facts.userCopyExists && !facts.shippedFiles.empty()) {
    location.copyFrom = facts.shippedFiles.front();
  }
  return location;
}

LocationFacts GatherLocationFacts(const std::optional<std::string>& namedFile,
                                  const std::string& programFolder, const std::string& dataHome,
                                  const std::vector<std::string>& dataFolders) {
  LocationFacts facts;
  facts.namedFile = namedFile;
  facts.besideProgram = InFolder(programFolder, kDataFileName);
  facts.besideProgramExists = Exists(facts.besideProgram);
  facts.besideProgramWritable = Writable(facts.besideProgram);
  facts.programFolderWritable = Writable(programFolder);
  facts.userCopy = InFolder(InFolder(dataHome, kFolderName), kDataFileName);
  facts.userCopyExists = Exists(facts.userCopy);

  for (const std::string& candidate :
       ShippedCandidates(programFolder, kDataFileName, dataFolders, InFolder(kFolderName, kDataFileName))) {
    if (candidate != facts.userCopy && Readable(candidate)) {
      facts.shippedFiles.push_back(candidate);
    }
  }
  return facts;
}

std::string FindReadme(const std::string& programFolder, const std::vector<std::string>& dataFolders) {
  return FirstReadable(ShippedCandidates(programFolder, "readme.txt", dataFolders,
                                         InFolder(InFolder("doc", kFolderName), "readme.txt")));
}

std::string FindDefinitions(const std::string& programFolder, const std::vector<std::string>& dataFolders) {
  return FirstReadable(ShippedCandidates(programFolder, kDefinitionsFileName, dataFolders,
                                         InFolder(kFolderName, kDefinitionsFileName)));
}

}  // namespace app
