// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "store/records.h"
#include "support/temp_folder.h"

namespace store_testing {

namespace fs = std::filesystem;

// A fresh folder holding "Vrmd98.vrm", removed afterwards.
class StoreFolder {
 public:
  StoreFolder() : m_path((m_folder.Path() / "Vrmd98.vrm").string()) {}

  const fs::path& Dir() const { return m_folder.Path(); }
  const std::string& Path() const { return m_path; }
  std::string JournalPath() const { return m_path + "-journal"; }

  void Write(const std::string& bytes, const std::string& path = {}) const {
    testing_support::SetFileContent(path.empty() ? m_path : path, bytes);
  }
  std::string Read(const std::string& path = {}) const {
    return testing_support::FileContent(path.empty() ? m_path : path);
  }

 private:
  testing_support::TempFolder m_folder;
  std::string m_path;
};

inline std::string Text(const store::RecordBytes& bytes) { return {bytes.begin(), bytes.end()}; }

// Record n as one state of the file: "old 51 ....", "new 51 ....", 60 bytes each.
inline store::RecordBytes Version(const std::string& state, int number) {
  store::RecordBytes bytes{};
  bytes.fill('.');
  const std::string label = state + " " + std::to_string(number) + " ";
  std::copy(label.begin(), label.end(), bytes.begin());
  return bytes;
}

// A file of `records` old records.
inline std::string OldFile(int records) {
  std::string bytes;
  for (int n = 1; n <= records; ++n) {
    bytes += Text(Version("old", n));
  }
  return bytes;
}

// A save of records first .. first + count - 1, each in its "new" state.
inline std::vector<store::RecordImage> NewImages(int first, int count) {
  std::vector<store::RecordImage> images;
  for (int n = first; n < first + count; ++n) {
    images.push_back({static_cast<store::RecordNumber>(n), Version("new", n)});
  }
  return images;
}

// Runs `body` in a child process; returns its exit code, or 128 + the signal that
// ended it, or -1 when the child could not be waited for.
inline int RunInChild(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::_exit(body());
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) {
    ADD_FAILURE() << "cannot wait for the child process";
    return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Runs `body` in a child process as an unprivileged user, as root ignores permission
// bits; returns its exit code. Without root the child keeps the caller's identity.
inline int RunUnprivileged(const std::function<int()>& body) {
  return RunInChild([&] {
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
      return 120;
    }
    return body();
  });
}

// Hands a folder and what it holds to the unprivileged user RunUnprivileged becomes.
inline void GiveToUnprivileged(const fs::path& dir) {
  if (::geteuid() != 0) {
    return;
  }
  ASSERT_EQ(::chown(dir.c_str(), 65534, 65534), 0);
  for (const auto& entry : fs::directory_iterator(dir)) {
    ASSERT_EQ(::chown(entry.path().c_str(), 65534, 65534), 0);
  }
}

}  // namespace store_testing
