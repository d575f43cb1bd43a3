#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "store/records.h"

namespace store_testing {

namespace fs = std::filesystem;

// A fresh folder holding "Vrmd98.vrm", removed afterwards.
class StoreFolder {
 public:
  StoreFolder() {
    std::string pattern = (fs::temp_directory_path() / "vrm_store_XXXXXX").string();
    m_dir = ::mkdtemp(pattern.data());
    m_path = (m_dir / "Vrmd98.vrm").string();
  }
  ~StoreFolder() {
    fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(m_dir);
  }
  StoreFolder(const StoreFolder&) = delete;
  StoreFolder& operator=(const StoreFolder&) = delete;

  const fs::path& Dir() const { return m_dir; }
  const std::string& Path() const { return m_path; }
  std::string JournalPath() const { return m_path + "-journal"; }

  void Write(const std::string& bytes, const std::string& path = {}) const {
    std::ofstream out(path.empty() ? m_path : path, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  std::string Read(const std::string& path = {}) const {
    std::ifstream in(path.empty() ? m_path : path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

 private:
  fs::path m_dir;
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

// Runs `body` in a child process as an unprivileged user, as root ignores permission
// bits; returns its exit code. Without root the child keeps the caller's identity.
inline int RunUnprivileged(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
      ::_exit(120);
    }
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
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
