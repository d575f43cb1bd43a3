// SPDX-License-Identifier: GPL-3.0-or-later
// The data file tool: builds Vrmd98.vrm from the catalogue source, dumps any data file
// back to that source form, checks one, and writes the catalogue listing of the
// read-me document and the units' definitions. It never overwrites a file unless told
// to with --force.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "catalogue_source.h"
#include "data_file_image.h"
#include "store/system_calls.h"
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

bool Fail(const std::string& what, const std::string& path) {
  std::cerr << "vrm_datafile: " << what << " " << path << ": " << std::strerror(errno) << "\n";
  return false;
}

// Closes the descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : m_fd(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (m_fd >= 0) {
      ::close(m_fd);
    }
  }
  int Get() const { return m_fd; }
  // The close's own result: a deferred write error can surface only here.
  bool Close() {
    const int fd = m_fd;
    m_fd = -1;
    return ::close(fd) == 0;
  }

 private:
  int m_fd;
};

// Only a regular file: a directory, a device or a FIFO is refused, not read as empty
// or endless. Every read is checked, so an I/O error is never taken for the end.
bool ReadFile(const std::string& path, std::string& bytes) {
  // Non-blocking, so that opening a FIFO without a writer returns at once to be refused.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.Get() < 0) {
    return Fail("cannot open", path);
  }
  struct stat status {};
  if (::fstat(file.Get(), &status) != 0) {
    return Fail("cannot read", path);
  }
  if (!S_ISREG(status.st_mode)) {
    std::cerr << "vrm_datafile: " << path << " is not a regular file\n";
    return false;
  }
  bytes.clear();
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
    if (got == 0) {
      return true;
    }
    if (got < 0 && errno != EINTR) {
      return Fail("cannot read", path);
    }
    if (got > 0) {
      bytes.append(buffer, static_cast<std::size_t>(got));
    }
  }
}

// Every byte of a new file, through the store's complete write; errno says why not.
bool WriteAll(int fd, const std::string& bytes) {
  const int error = store::sys::WriteFully(
      fd, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0, false);
  errno = error;
  return error == 0;
}

// Makes a rename or a new name in the folder durable.
bool SyncFolder(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  Descriptor directory(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return directory.Get() >= 0 && ::fsync(directory.Get()) == 0;
}

// Without force, the file is created exclusively, so an existing one is never touched.
// With force, the new content goes to a temporary file beside it, flushed to the disk
// with its folder before it replaces the old one in one rename, so a crash leaves
// either file whole.
bool WriteFile(const std::string& path, const std::string& bytes, bool force) {
  const std::string target = force ? path + ".new" : path;
  if (force && ::unlink(target.c_str()) != 0 && errno != ENOENT) {
    return Fail("cannot remove", target);
  }
  Descriptor file(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (file.Get() < 0) {
    if (errno == EEXIST && !force) {
      std::cerr << "vrm_datafile: " << path << " exists; not overwritten (use --force to replace it)\n";
      return false;
    }
    return Fail("cannot create", target);
  }
  const bool written = WriteAll(file.Get(), bytes) && ::fsync(file.Get()) == 0 && file.Close() &&
                       SyncFolder(target) &&
                       (!force || (::rename(target.c_str(), path.c_str()) == 0 && SyncFolder(path)));
  if (!written) {
    const int error = errno;
    ::unlink(target.c_str());
    errno = error;
    return Fail("cannot write", path);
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
    // Flushed here, so that a full disk or a closed pipe is an error and not lost at exit.
    if (!(std::cout << text << std::flush) || std::fflush(stdout) != 0) {
      Fail("cannot write", "to standard output");
      return 1;
    }
    return 0;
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

// The commands that write one file from the sources: OUTPUT SOURCE... Returns the
// exit status when the arguments or the sources fail, else nothing.
std::optional<int> LoadOutputSources(const Arguments& args, catalogue::Catalogue& catalogue) {
  if (args.paths.size() < 2) {
    std::cerr << kUsage;
    return 2;
  }
  if (!LoadSources({args.paths.begin() + 1, args.paths.end()}, catalogue)) {
    return 1;
  }
  return std::nullopt;
}

int Listing(const Arguments& args) {
  catalogue::Catalogue catalogue;
  if (const std::optional<int> failed = LoadOutputSources(args, catalogue)) {
    return *failed;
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
  catalogue::Catalogue catalogue;
  if (const std::optional<int> failed = LoadOutputSources(args, catalogue)) {
    return *failed;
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
