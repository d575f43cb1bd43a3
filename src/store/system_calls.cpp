// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/system_calls.h"

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <thread>

namespace store {
namespace {

FaultSeam* g_seam = nullptr;

struct Verdict {
  bool fail = false;
  bool shorten = false;
};

// Calls may come from more than one thread at once (the start looks for the journal
// while it opens the file).
std::mutex g_seamMutex;

// Counts the call and says what the installed seam makes of it.
Verdict Judge(SystemCall kind) {
  FaultSeam& seam = *g_seam;
  if (seam.delay.count() > 0) {
    // Slept outside the lock: on slow storage, calls made at once wait at once.
    std::this_thread::sleep_for(seam.delay);
  }
  const std::lock_guard lock(g_seamMutex);
  ++seam.calls;
  ++seam.callsOf[static_cast<std::size_t>(kind)];
  if (seam.only && *seam.only != kind) {
    return {};
  }
  const long number = ++seam.numbered;
  if (number == seam.exitAt) {
    ::_exit(seam.exitCode);
  }
  if (seam.failFrom > 0 && number >= seam.failFrom && number - seam.failFrom < seam.failCount) {
    errno = seam.failErrno;
    return {.fail = true};
  }
  return {.shorten = number == seam.shortenAt};
}

template <typename Call>
auto Through(SystemCall kind, Call call) -> decltype(call()) {
  if (g_seam != nullptr && Judge(kind).fail) {
    return -1;
  }
  return call();
}

}  // namespace

ScopedFaultSeam::ScopedFaultSeam(FaultSeam& seam) { g_seam = &seam; }
ScopedFaultSeam::~ScopedFaultSeam() { g_seam = nullptr; }

namespace sys {

int Open(int dirFd, const char* path, int flags, mode_t mode) {
  return Through(SystemCall::Open, [&] { return ::openat(dirFd, path, flags, mode); });
}

int Close(int fd) {
  return Through(SystemCall::Close, [&] { return ::close(fd); });
}

ssize_t Pread(int fd, void* buffer, std::size_t count, off_t offset) {
  return Through(SystemCall::Read, [&] { return ::pread(fd, buffer, count, offset); });
}

ssize_t Pwrite(int fd, const void* buffer, std::size_t count, off_t offset, bool durable) {
  const auto write = [&](std::size_t bytes) {
    if (!durable) {
      return ::pwrite(fd, buffer, bytes, offset);
    }
    iovec part{const_cast<void*>(buffer), bytes};
    return ::pwritev2(fd, &part, 1, offset, RWF_DSYNC);
  };
  if (g_seam == nullptr) {
    return write(count);
  }
  const Verdict verdict = Judge(SystemCall::Write);
  if (verdict.fail) {
    return -1;
  }
  return write(verdict.shorten ? std::min(count, g_seam->shortBytes) : count);
}

int Fsync(int fd) {
  return Through(SystemCall::Sync, [&] { return ::fsync(fd); });
}

int Fstat(int fd, struct stat* info) {
  return Through(SystemCall::Stat, [&] { return ::fstat(fd, info); });
}

int Fstatat(int dirFd, const char* path, struct stat* info, int flags) {
  return Through(SystemCall::Stat, [&] { return ::fstatat(dirFd, path, info, flags); });
}

int Unlink(int dirFd, const char* path) {
  return Through(SystemCall::Unlink, [&] { return ::unlinkat(dirFd, path, 0); });
}

int Ftruncate(int fd, off_t length) {
  return Through(SystemCall::Truncate, [&] { return ::ftruncate(fd, length); });
}

int ReadFully(int fd, std::span<std::uint8_t> bytes, off_t offset) {
  std::fill(bytes.begin(), bytes.end(), 0);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got =
        Pread(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      const int error = errno;
      std::fill(bytes.begin(), bytes.end(), 0);
      return error;
    }
    if (got == 0) {
      break;
    }
    done += static_cast<std::size_t>(got);
  }
  return 0;
}

int WriteFully(int fd, std::span<const std::uint8_t> bytes, off_t offset, bool durable) {
  bool flushAtEnd = false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put =
        Pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done), durable);
    if (put < 0) {
      if (errno == EINTR) {
        continue;
      }
      if (durable && (errno == EOPNOTSUPP || errno == EINVAL)) {
        durable = false;
        flushAtEnd = true;
        continue;
      }
      return errno;
    }
    if (put == 0) {
      return ENOSPC;
    }
    done += static_cast<std::size_t>(put);
  }
  if (flushAtEnd && Fsync(fd) != 0) {
    return errno;
  }
  return 0;
}

}  // namespace sys
}  // namespace store
