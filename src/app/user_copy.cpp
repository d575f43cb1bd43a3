// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/user_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <span>
#include <system_error>

#include "store/system_calls.h"

namespace app {
namespace {

namespace fs = std::filesystem;

std::string Reason(int error) { return std::strerror(error); }

std::string TemporaryPrefix(const fs::path& target) { return "." + target.filename().string() + ".new-"; }

void RemoveLeftovers(const fs::path& target) {
  const std::string prefix = TemporaryPrefix(target);
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(target.parent_path(), error)) {
    if (entry.path().filename().string().starts_with(prefix)) {
      fs::remove(entry.path(), error);
    }
  }
}

// Owns a descriptor and closes it on every path out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : m_fd(fd) {}
  ~Descriptor() {
    if (m_fd >= 0) {
      ::close(m_fd);
    }
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return m_fd; }
  // close() reports a delayed write error (NFS, a full disk) that write() did not.
  int Close() {
    const int result = ::close(m_fd);
    m_fd = -1;
    return result;
  }

 private:
  int m_fd;
};

// Copies every byte of `from` into `to`, then flushes it to the disk.
std::string CopyContent(int from, int to) {
  std::array<std::uint8_t, 64 * 1024> buffer{};
  off_t copied = 0;
  for (;;) {
    const ssize_t got = ::read(from, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      return "cannot read the shipped data file: " + Reason(errno);
    }
    if (got == 0) {
      break;
    }
    const auto part = std::span(buffer).first(static_cast<std::size_t>(got));
    if (const int error = store::sys::WriteFully(to, part, copied, false); error != 0) {
      return Reason(error);
    }
    copied += got;
  }
  if (::fsync(to) != 0) {
    return Reason(errno);
  }
  return {};
}

// link() fails rather than replace a file that is already there; file systems without
// hard links (FAT) take the rename that refuses to replace instead.
bool PlaceWithoutReplacing(const std::string& temporary, const std::string& target) {
  if (::link(temporary.c_str(), target.c_str()) == 0) {
    return true;
  }
  if (errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS) {
    return ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0;
  }
  return false;
}

}  // namespace

std::optional<std::string> MakeUserCopy(const std::string& shipped, const std::string& target) {
  const fs::path targetPath(target);
  const fs::path folder = targetPath.parent_path();
  const std::string failure = "cannot make your data file " + target + ": ";
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    return failure + error.message();
  }
  RemoveLeftovers(targetPath);

  Descriptor source(::open(shipped.c_str(), O_RDONLY | O_CLOEXEC));
  if (source.get() < 0) {
    return failure + "cannot read " + shipped + ": " + Reason(errno);
  }
  std::string temporary = (folder / (TemporaryPrefix(targetPath) + "XXXXXX")).string();
  Descriptor copy(::mkostemp(temporary.data(), O_CLOEXEC));
  if (copy.get() < 0) {
    return failure + Reason(errno);
  }
  std::string why = CopyContent(source.get(), copy.get());
  if (why.empty() && copy.Close() != 0) {
    why = Reason(errno);
  }
  // A file already at the target, made by another start or the user, stays as it is.
  if (why.empty() && !PlaceWithoutReplacing(temporary, target) && errno != EEXIST) {
    why = Reason(errno);
  }
  ::unlink(temporary.c_str());
  if (!why.empty()) {
    return failure + why;
  }
  // The new name itself must survive a crash too.
  Descriptor folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folderFd.get() >= 0) {
    ::fsync(folderFd.get());
  }
  return std::nullopt;
}

}  // namespace app
