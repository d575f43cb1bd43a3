// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/user_copy.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Exercises app::MakeUserCopy, which copies a shipped file to a user's path and returns nullopt on
// success or a text saying what failed. The fixture lays out a source of 290,008 bytes and a
// target two folders deep that do not exist yet. The tests provoke a second start, a write limit,
// a shut folder and a kill midway, and pin one rule: the target is the full copy or absent, and an
// existing target keeps its bytes. The last two fork, so the loss of root rights or the kill stays
// in a child process.
constexpr uid_t kNobody = 65534;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class UserCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    m_root = m_temp.Path();
    m_shipped = m_root / "shipped.vrm";
    // Larger than one copy buffer, so a copy takes several writes.
    m_content = "VRMD9803" + std::string(290000, 'x');
    std::ofstream(m_shipped, std::ios::binary) << m_content;
    m_folder = m_root / "home" / "verimund";
    m_target = m_folder / "Vrmd98.vrm";
  }
  void TearDown() override {
    // A folder left unwritable could not be emptied by an ordinary user, so the owner gets full
    // rights back. The error code overload makes a folder that does not exist no failure.
    std::error_code error;
    fs::permissions(m_folder, fs::perms::owner_all, error);
  }

  testing_support::TempFolder m_temp;
  fs::path m_root, m_shipped, m_folder, m_target;
  std::string m_content;
};

TEST_F(UserCopy, MakesTheFolderAndAFullCopyAndNeverOverwrites) {
  ASSERT_EQ(app::MakeUserCopy(m_shipped, m_target), std::nullopt);
  EXPECT_EQ(ReadAll(m_target), m_content);
  EXPECT_EQ(Names(m_folder), std::vector<std::string>{"Vrmd98.vrm"});

  std::ofstream(m_target, std::ios::binary | std::ios::trunc) << "VRMD9803 the user's edits";
  EXPECT_EQ(app::MakeUserCopy(m_shipped, m_target), std::nullopt);
  EXPECT_EQ(ReadAll(m_target), "VRMD9803 the user's edits");
  EXPECT_EQ(Names(m_folder), std::vector<std::string>{"Vrmd98.vrm"});
}

TEST_F(UserCopy, AFullDiskLeavesNothingAndSaysWhy) {
  // A file size limit fails the writes as a full disk does.
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // Ignoring SIGXFSZ makes an oversized write fail with EFBIG, whose text is looked for below; by
  // default the signal would end the whole test process. Just the soft limit drops, to 100,000 of
  // the 290,008 bytes, so it can be raised again as soon as the copy returns.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 100000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::optional<std::string> failure = app::MakeUserCopy(m_shipped, m_target);
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  ASSERT_TRUE(failure.has_value());
  EXPECT_NE(failure->find(m_target.string()), std::string::npos) << *failure;
  EXPECT_NE(failure->find("File too large"), std::string::npos) << *failure;
  EXPECT_TRUE(Names(m_folder).empty());
}

TEST_F(UserCopy, AnUnwritableFolderLeavesNothingAndSaysWhy) {
  fs::create_directories(m_folder);
  // The test user must reach the folder whatever the umask, and only its last step is shut.
  const fs::perms open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                         fs::perms::others_read | fs::perms::others_exec;
  fs::permissions(m_root, open);
  fs::permissions(m_root / "home", open);
  fs::permissions(m_folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(m_shipped, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The groups go before the user id, since a process that is no longer root may not change them.
  // The child leaves through _exit, so it runs no fixture clean-up on the folder the parent still
  // uses. Status 0 means the copy failed as expected, 1 that it succeeded, 2 that the rights could
  // not be dropped.
  if (child == 0) {
    // root writes into any folder: the copy runs as an ordinary user.
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
                             ::setresuid(kNobody, kNobody, kNobody) != 0)) {
      ::_exit(2);
    }
    // access() asks with the real user id, which setresuid changed along with the effective one,
    // so this sees the rights the copy has. A writable folder marks the report and fails the
    // parent.
    const bool couldWrite = ::access(m_folder.c_str(), W_OK) == 0;
    const std::optional<std::string> failure = app::MakeUserCopy(m_shipped, m_target);
    const std::string report = (couldWrite ? "COULD-WRITE " : "") + failure.value_or("");
    [[maybe_unused]] const ssize_t sent = ::write(pipe[1], report.data(), report.size());
    ::_exit(failure ? 0 : 1);
  }
  ::close(pipe[1]);
  std::string report;
  char buffer[256];
  for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) {
    report.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(pipe[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << report;
  EXPECT_EQ(report.find("COULD-WRITE"), std::string::npos) << "the test user could write the folder";
  EXPECT_NE(report.find("Permission denied"), std::string::npos) << report;
  EXPECT_TRUE(Names(m_folder).empty());
}

TEST_F(UserCopy, ACrashBeforeTheLinkLeavesNoDataFileAndTheNextStartCleansUp) {
  // The shipped file is a pipe the test feeds by hand, so the copy can be killed midway.
  const fs::path pipePath = m_root / "shipped.pipe";
  ASSERT_EQ(::mkfifo(pipePath.c_str(), 0600), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::_exit(app::MakeUserCopy(pipePath, m_target) ? 1 : 0);
  }
  const int feed = ::open(pipePath.c_str(), O_WRONLY);
  ASSERT_GE(feed, 0);
  ASSERT_EQ(::write(feed, m_content.data(), 70000), 70000);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  auto partial = [&] {
    for (const fs::directory_entry& entry : fs::directory_iterator(m_folder)) {
      if (entry.file_size() > 0) {
        return true;
      }
    }
    return false;
  };
  // The folder must exist before partial() lists it, as the iterator throws otherwise. The feed
  // stays open until after the kill: closing it sooner would hand the child an end of file after
  // 70,000 bytes, and it could finish the copy.
  while (!(fs::exists(m_folder) && partial()) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(feed);

  EXPECT_FALSE(fs::exists(m_target));
  ASSERT_EQ(Names(m_folder).size(), 1u) << "the killed copy left its temporary file";
  ASSERT_EQ(app::MakeUserCopy(m_shipped, m_target), std::nullopt);
  EXPECT_EQ(ReadAll(m_target), m_content);
  EXPECT_EQ(Names(m_folder), std::vector<std::string>{"Vrmd98.vrm"});
}

}  // namespace
