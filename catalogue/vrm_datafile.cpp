// The data file tool: builds Vrmd98.vrm from the catalogue source, dumps any data file
// back to that source form, checks one, and writes the catalogue listing of the
// read-me document and the units' definitions. It never overwrites a file unless told
// to with --force.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue_source.h"
#include "data_file_image.h"
#include "unit_definitions_text.h"

namespace {

constexpr const char* kUsage =
    "usage: vrm_datafile build [--force | --if-absent] OUTPUT SOURCE...\n"
    "       vrm_datafile dump [--force] DATAFILE [OUTPUT]\n"
    "       vrm_datafile check DATAFILE\n"
    "       vrm_datafile listing [--force] [--preamble FILE] OUTPUT SOURCE...\n"
    "       vrm_datafile definitions [--force] OUTPUT SOURCE...\n"
    "  build    makes a data file from catalogue source files\n"
    "  dump     writes a data file as source text (to standard output without OUTPUT)\n"
    "  check    reports what in a data file would break the program, by record number,\n"
    "           and categories whose display choice hides a unit's value\n"
    "  listing  writes the preamble file (if it exists) and the groups and categories\n"
    "  definitions  writes each unit's definition, keyed by its slot, name and factor\n"
    "  --force      replace OUTPUT if it exists\n"
    "  --if-absent  leave an existing OUTPUT alone and succeed\n";

bool ReadFile(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "vrm_datafile: cannot read " << path << ": " << std::strerror(errno) << "\n";
    return false;
  }
  std::ostringstream content;
  content << in.rdbuf();
  bytes = content.str();
  return true;
}

// Without force, the file is created exclusively, so an existing one is never touched.
// With force, the new content goes to a temporary file that then replaces the old one.
bool WriteFile(const std::string& path, const std::string& bytes, bool force) {
  const std::string target = force ? path + ".new" : path;
  std::FILE* file = std::fopen(target.c_str(), force ? "wb" : "wbx");
  if (file == nullptr) {
    if (errno == EEXIST) {
      std::cerr << "vrm_datafile: " << path << " exists; not overwritten (use --force to replace it)\n";
    } else {
      std::cerr << "vrm_datafile: cannot create " << target << ": " << std::strerror(errno) << "\n";
    }
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool closed = std::fclose(file) == 0;
  std::error_code error;
  if (written && closed && force) {
    std::filesystem::rename(target, path, error);
  }
  if (!written || !closed || error) {
    std::cerr << "vrm_datafile: cannot write " << path << "\n";
    std::filesystem::remove(target, error);
    return false;
  }
  return true;
}

bool LoadSources(const std::vector<std::string>& paths, catalogue::Catalogue& catalogue) {
  std::vector<catalogue::SourceError> errors;
  for (const std::string& path : paths) {
    std::string text;
    if (!ReadFile(path, text)) {
      return false;
    }
    catalogue::ParseSource(text, path, catalogue, errors);
  }
  for (const catalogue::SourceError& error : errors) {
    std::cerr << error.ToString() << "\n";
  }
  return errors.empty();
}

struct Arguments {
  bool force = false;
  bool ifAbsent = false;
  std::string preamble;
  std::vector<std::string> paths;
};

int Build(const Arguments& args) {
  if (args.paths.size() < 2) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string& output = args.paths[0];
  if (args.ifAbsent && std::filesystem::exists(output)) {
    return 0;
  }
  catalogue::Catalogue catalogue;
  if (!LoadSources({args.paths.begin() + 1, args.paths.end()}, catalogue)) {
    return 1;
  }
  return WriteFile(output, catalogue::BytesFromImage(catalogue::BuildImage(catalogue)), args.force) ? 0 : 1;
}

int Dump(const Arguments& args) {
  std::string bytes;
  if (args.paths.empty() || args.paths.size() > 2) {
    std::cerr << kUsage;
    return 2;
  }
  if (!ReadFile(args.paths[0], bytes)) {
    return 1;
  }
  const std::string text = catalogue::WriteSource(catalogue::ReadImage(catalogue::ImageFromBytes(bytes)));
  if (args.paths.size() == 1) {
    std::cout << text;
    return std::cout ? 0 : 1;
  }
  return WriteFile(args.paths[1], text, args.force) ? 0 : 1;
}

int Check(const Arguments& args) {
  std::string bytes;
  if (args.paths.size() != 1) {
    std::cerr << kUsage;
    return 2;
  }
  if (!ReadFile(args.paths[0], bytes)) {
    return 1;
  }
  std::vector<catalogue::Problem> problems = catalogue::CheckImage(bytes);
  const std::vector<catalogue::Problem> displays = catalogue::CheckDisplays(catalogue::ImageFromBytes(bytes));
  problems.insert(problems.end(), displays.begin(), displays.end());
  for (const catalogue::Problem& problem : problems) {
    std::cerr << args.paths[0] << ": " << problem.ToString() << "\n";
  }
  if (problems.empty()) {
    std::cout << args.paths[0] << ": no problems found\n";
  }
  return problems.empty() ? 0 : 1;
}

int Listing(const Arguments& args) {
  if (args.paths.size() < 2) {
    std::cerr << kUsage;
    return 2;
  }
  catalogue::Catalogue catalogue;
  if (!LoadSources({args.paths.begin() + 1, args.paths.end()}, catalogue)) {
    return 1;
  }
  std::string text;
  if (!args.preamble.empty() && std::filesystem::exists(args.preamble) && !ReadFile(args.preamble, text)) {
    return 1;
  }
  if (!text.empty() && text.back() != '\n') {
    text += "\n";
  }
  text +=
      "\nTHE UNIT CATALOGUE\n------------------\n\n"
      "The 96 categories as they come with the program, group by group, with the\n"
      "number of units each one shows.\n" +
      catalogue::WriteListing(catalogue);
  return WriteFile(args.paths[0], text, args.force) ? 0 : 1;
}

int Definitions(const Arguments& args) {
  if (args.paths.size() < 2) {
    std::cerr << kUsage;
    return 2;
  }
  catalogue::Catalogue catalogue;
  if (!LoadSources({args.paths.begin() + 1, args.paths.end()}, catalogue)) {
    return 1;
  }
  return WriteFile(args.paths[0], catalogue::WriteDefinitions(catalogue), args.force) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string command = argv[1];
  Arguments args;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--force") {
      args.force = true;
    } else if (arg == "--if-absent" && command == "build") {
      args.ifAbsent = true;
    } else if (arg == "--preamble" && command == "listing" && i + 1 < argc) {
      args.preamble = argv[++i];
    } else if (arg.starts_with("--")) {
      std::cerr << "vrm_datafile: unknown option " << arg << "\n" << kUsage;
      return 2;
    } else {
      args.paths.push_back(arg);
    }
  }
  if (command == "build") {
    return Build(args);
  }
  if (command == "dump") {
    return Dump(args);
  }
  if (command == "check") {
    return Check(args);
  }
  if (command == "listing") {
    return Listing(args);
  }
  if (command == "definitions") {
    return Definitions(args);
  }
  std::cerr << kUsage;
  return 2;
}
