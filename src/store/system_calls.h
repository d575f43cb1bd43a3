// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// Every system call the store makes on the data file, its folder and its journal goes
// through the functions in store::sys, so that a test can fail, cut short or end the
// process at any one of them, and a benchmark can slow them all down. An LD_PRELOAD
// shim cannot do this under the sanitizer build. With no seam installed each function
// is the plain call behind one pointer test.
namespace store {

enum class SystemCall { Open, Close, Read, Write, Sync, Stat, Unlink, Truncate };
inline constexpr std::size_t kSystemCallKinds = 8;

// What to do to the calls made while installed. Calls are numbered from 1 in the
// order made; with `only` set, just the calls of that kind are numbered and touched.
// For example {.failFrom = 3, .failErrno = ENOSPC, .only = SystemCall::Write} fails
// the third write of the data file or the journal, and every call still counts.
struct FaultSeam {
  long failFrom = 0;  // calls failFrom .. failFrom + failCount - 1 fail with failErrno
  long failCount = 1;
  int failErrno = EIO;
  long exitAt = 0;  // the process ends with _exit(exitCode) instead of making this call
  int exitCode = 86;
  long shortenAt = 0;  // this call, a write, writes at most shortBytes bytes
  std::size_t shortBytes = 1;
  std::chrono::microseconds delay{};  // slept before every call, as slow storage would
  std::optional<SystemCall> only{};

  long numbered = 0;  // calls numbered so far
  long calls = 0;     // every call made, of every kind
  std::array<long, kSystemCallKinds> callsOf{};

  long Calls(SystemCall kind) const { return callsOf[static_cast<std::size_t>(kind)]; }
};

// Installs a seam for its lifetime; seams do not nest.
class ScopedFaultSeam {
 public:
  explicit ScopedFaultSeam(FaultSeam& seam);
  ~ScopedFaultSeam();
  ScopedFaultSeam(const ScopedFaultSeam&) = delete;
  ScopedFaultSeam& operator=(const ScopedFaultSeam&) = delete;
};

namespace sys {

// The calls themselves, with the system's signatures. A durable write asks the kernel
// to make its bytes durable before returning (RWF_DSYNC), saving a separate flush;
// where the kernel does not know the flag it fails with EOPNOTSUPP or EINVAL.
int Open(int dirFd, const char* path, int flags, mode_t mode = 0);
int Close(int fd);
ssize_t Pread(int fd, void* buffer, std::size_t count, off_t offset);
ssize_t Pwrite(int fd, const void* buffer, std::size_t count, off_t offset, bool durable);
int Fsync(int fd);
int Fstat(int fd, struct stat* info);
int Fstatat(int dirFd, const char* path, struct stat* info, int flags);
int Unlink(int dirFd, const char* path);
int Ftruncate(int fd, off_t length);

// Whole transfers made of the calls above; each returns 0 or the errno that stopped it.
// ReadFully reads until the buffer is full or the file ends, and past the end gives
// zeros. WriteFully goes on until every byte is written: a short write is continued,
// EINTR retried, and a zero-byte write counts as a full disk. Where the kernel lacks
// durable writes it writes plainly and flushes once at the end.
int ReadFully(int fd, std::span<std::uint8_t> bytes, off_t offset);
int WriteFully(int fd, std::span<const std::uint8_t> bytes, off_t offset, bool durable);

}  // namespace sys
}  // namespace store
