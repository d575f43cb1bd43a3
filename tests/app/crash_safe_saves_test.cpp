// SPDX-License-Identifier: GPL-3.0-or-later
// Saves of several records made as a user makes them, in the program's own windows, on
// a copy of the shipped data file: ended at every system call, failed at every write,
// and refused when the file went away. Whatever happens, the next start finds the
// records wholly as they were or wholly as saved, and the data file tool finds nothing
// wrong with the file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <sstream>
#include <string>

#include "app/custom_tool_bar.h"
#include "app/mdi_form1.h"
#include "converter/general_converter.h"
#include "store/data_file.h"
#include "store/record_writes.h"
#include "store/records.h"
#include "store/system_calls.h"
#include "support/find_control.h"
#include "support/message_catcher.h"
#include "support/temp_folder.h"
#include "tools/percentage1.h"
#include "ui/control_text.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FileContent;
using testing_support::Find;
using testing_support::MessageCatcher;
using testing_support::SetFileContent;
using testing_support::TempFolder;

// The data file as the package ships it, built once by the data file tool.
const std::string& ShippedFile() {
  static const std::string content = [] {
    const TempFolder folder;
    const fs::path built = folder.Path() / "shipped.vrm";
    std::string command = std::string(VRM_DATAFILE_TOOL) + " build " + built.string();
    std::istringstream sources(VRM_CATALOGUE_SOURCES);
    for (std::string source; std::getline(sources, source, ',');) {
      command += " " + source;
    }
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return FileContent(built);
  }();
  return content;
}

// What `vrm_datafile check` says of the file; empty when it exits 0.
std::string CheckReport(const std::string& path) {
  const std::string command = std::string(VRM_DATAFILE_TOOL) + " check " + path + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  std::string output;
  char buffer[512];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    output.append(buffer, got);
  }
  const int status = ::pclose(pipe);
  return status == 0 ? std::string() : "exit " + std::to_string(status) + ": " + output;
}

// One save as a user makes it: `edit` opens the window and types, `save` is the button
// that saves, records first .. first + count - 1 are what it writes, and `shown` reads
// back one box that was typed into, which must still show `typed` after a failure.
struct SaveCase {
  const char* name;
  store::RecordNumber first;
  int count;
  std::function<void(app::MDIForm1&)> edit;
  std::function<QAbstractButton*(app::MDIForm1&)> save;
  std::function<QString(app::MDIForm1&)> shown;
  QString typed;
};

template <typename Box>
void TypeInto(Box* box, const QString& text) {
  box->setFocus();
  QTest::keyClicks(box, text);
}

template <typename Window>
Window& Opened(app::MDIForm1& main) {
  auto* window = main.findChild<Window*>();
  EXPECT_NE(window, nullptr);
  return *window;
}

QPushButton* ButtonOf(const QObject& window, const char* name) { return Find<QPushButton>(window, name); }

// Category 1: its title, its first slot and its last, in configure mode.
const SaveCase kConverterSave{
    "converter Save",
    store::CategoryTitleRecord(1),
    1 + store::kUnitSlots,
    [](app::MDIForm1& main) {
      main.OpenCategory(1);
      auto& converter = Opened<converter::GeneralConverter>(main);
      QTest::mouseClick(ButtonOf(converter, "Command1"), Qt::LeftButton);
      TypeInto(Find<QPlainTextEdit>(converter, "UnitTitle"), "Edited ");
      TypeInto(Find<QLineEdit>(converter, ui::IndexedName("UnitName", 0)), "x");
      TypeInto(Find<QLineEdit>(converter, ui::IndexedName("UnitName", store::kUnitSlots - 1)), "furlong");
    },
    [](app::MDIForm1& main) { return ButtonOf(Opened<converter::GeneralConverter>(main), "Command2"); },
    [](app::MDIForm1& main) {
      return Find<QLineEdit>(Opened<converter::GeneralConverter>(main),
                             ui::IndexedName("UnitName", store::kUnitSlots - 1))
          ->text();
    },
    "furlong",
};

// The recipe's title, its first component and its last.
const SaveCase kRecipeSave{
    "recipe Save",
    store::kSheetTitleRecord,
    1 + store::kComponentCount,
    [](app::MDIForm1& main) {
      QTest::mouseClick(ButtonOf(main, "Command14"), Qt::LeftButton);
      auto& sheet = Opened<tools::Percentage1>(main);
      TypeInto(Find<QPlainTextEdit>(sheet, "UnitTitle"), "Bread ");
      TypeInto(Find<QLineEdit>(sheet, ui::IndexedName("Text1", 0)), "Flour");
      TypeInto(Find<QLineEdit>(sheet, ui::IndexedName("Text1", store::kComponentCount - 1)), "Salt");
    },
    [](app::MDIForm1& main) { return ButtonOf(Opened<tools::Percentage1>(main), "Command2"); },
    [](app::MDIForm1& main) {
      return Find<QLineEdit>(Opened<tools::Percentage1>(main),
                             ui::IndexedName("Text1", store::kComponentCount - 1))
          ->text()
          .right(4);
    },
    "Salt",
};

// The first group name and the last.
const SaveCase kGroupNamesOk{
    "group names OK",
    store::GroupNameRecord(1),
    store::kGroupCount,
    [](app::MDIForm1& main) {
      main.ShowGroupNamesDialog();
      auto& dialog = Opened<app::CustomToolBar>(main);
      TypeInto(Find<QLineEdit>(dialog, "Text1"), "A");
      TypeInto(Find<QLineEdit>(dialog, "Text8"), "Z");
    },
    [](app::MDIForm1& main) { return ButtonOf(Opened<app::CustomToolBar>(main), "Command1"); },
    [](app::MDIForm1& main) {
      return Find<QLineEdit>(Opened<app::CustomToolBar>(main), "Text8")->text().right(1);
    },
    "Z",
};

const SaveCase* const kSaves[] = {&kConverterSave, &kRecipeSave, &kGroupNamesOk};

// A copy of the shipped file in a folder of its own, and the program started on it.
class Program {
 public:
  Program() : m_path((m_folder.Path() / "Vrmd98.vrm").string()) { SetFileContent(m_path, ShippedFile()); }

  const std::string& Path() const { return m_path; }
  std::string Journal() const { return m_path + "-journal"; }
  std::string Records(const SaveCase& save) const {
    return FileContent(m_path).substr(store::RecordOffset(save.first), save.count * store::kRecordSize);
  }

  // Starts the program as a user would, journal played back and all.
  app::MDIForm1& Start() {
    m_window = app::MDIForm1::Start(QString::fromStdString(m_path));
    EXPECT_NE(m_window, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->activateWindow();
    return *m_window;
  }
  app::MDIForm1* Window() const { return m_window.get(); }
  // Ends it with nothing more written, as a crash would.
  void Stop() { m_window.reset(); }

 private:
  TempFolder m_folder;
  std::string m_path;
  std::unique_ptr<app::MDIForm1> m_window;
};

// The records a save of `save` leaves when nothing goes wrong.
std::string SavedRecords(const SaveCase& save) {
  Program program;
  app::MDIForm1& main = program.Start();
  save.edit(main);
  const MessageCatcher messages;
  QTest::mouseClick(save.save(main), Qt::LeftButton);
  EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join("\n").toStdString();
  program.Stop();
  return program.Records(save);
}

// The exit status of the child, which is killed if it takes longer than a save could.
int WaitFor(pid_t child) {
  int status = 0;
  for (int waited = 0; ::waitpid(child, &status, WNOHANG) == 0; ++waited) {
    if (waited == 3000) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return -1;
    }
    ::usleep(10'000);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The save's records as the next start finds them, once it has played back any
// journal: none may be left, and the data file tool must find nothing wrong.
std::string RecordsAfterRestart(Program& program, const SaveCase& save) {
  program.Start();
  const std::string found = program.Records(save);
  EXPECT_FALSE(fs::exists(program.Journal()));
  program.Stop();
  EXPECT_EQ(CheckReport(program.Path()), "");
  return found;
}

TEST(CrashSafeSaves, EndedAtAnySystemCallTheNextStartFindsTheSaveWhollyMadeOrNotAtAll) {
  constexpr int kEnded = 86;
  for (const SaveCase* save : kSaves) {
    SCOPED_TRACE(save->name);
    const std::string after = SavedRecords(*save);
    bool finished = false;
    for (long k = 1; !finished; ++k) {
      SCOPED_TRACE(testing::Message() << "ended at system call " << k);
      Program program;
      const std::string before = program.Records(*save);
      ASSERT_NE(before, after);
      app::MDIForm1& main = program.Start();
      save->edit(main);
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        // The raster engine paints with a thread pool that the child lacks.
        main.setUpdatesEnabled(false);
        store::FaultSeam seam{.exitAt = k, .exitCode = kEnded};
        const store::ScopedFaultSeam installed(seam);
        QTest::mouseClick(save->save(main), Qt::LeftButton);
        ::_exit(0);
      }
      const int status = WaitFor(child);
      ASSERT_TRUE(status == 0 || status == kEnded) << "the save ended with status " << status;
      finished = status == 0;
      program.Stop();

      const std::string found = RecordsAfterRestart(program, *save);
      if (finished) {
        EXPECT_EQ(found, after) << "the save that ran to its end is not on disk";
      } else {
        EXPECT_TRUE(found == before || found == after) << "the records are half old, half new";
      }
    }
  }
}

// A write fails at step k, alone or with every write after it (then putting the old
// records back fails too and the journal waits for the next start).
TEST(CrashSafeSaves, AWriteFailingAtAnyStepIsReportedWithTheEditsKeptAndUndoneByTheNextStart) {
  struct Failure {
    int error;
    long count;
  };
  const Failure failures[] = {{ENOSPC, 1},
                              {EIO, 1},
                              {ENOSPC, std::numeric_limits<long>::max()},
                              {EIO, std::numeric_limits<long>::max()}};
  for (const SaveCase* save : kSaves) {
    SCOPED_TRACE(save->name);
    const std::string after = SavedRecords(*save);
    for (const Failure& failure : failures) {
      bool finished = false;
      for (long k = 1; !finished; ++k) {
        SCOPED_TRACE(testing::Message() << std::strerror(failure.error) << " from write " << k << ", "
                                        << failure.count << " writes");
        Program program;
        const std::string before = program.Records(*save);
        app::MDIForm1& main = program.Start();
        save->edit(main);
        const MessageCatcher messages;
        store::FaultSeam seam{.failFrom = k,
                              .failCount = failure.count,
                              .failErrno = failure.error,
                              .only = store::SystemCall::Write};
        {
          const store::ScopedFaultSeam installed(seam);
          QTest::mouseClick(save->save(main), Qt::LeftButton);
        }
        finished = seam.numbered < k;
        if (finished) {
          EXPECT_TRUE(messages.texts.isEmpty());
        } else {
          ASSERT_EQ(messages.texts.size(), 1);
          EXPECT_TRUE(messages.texts[0].contains(std::strerror(failure.error)))
              << messages.texts[0].toStdString();
          EXPECT_EQ(save->shown(main), save->typed);
        }
        program.Stop();
        EXPECT_EQ(RecordsAfterRestart(program, *save), finished ? after : before);
      }
    }
  }
}

// The data file goes away under the running program: deleted, or replaced by another
// file as the data file tool's rebuild does.
TEST(CrashSafeSaves, ASaveIntoAFileThatWentAwayIsRefusedWithTheEditsKept) {
  const std::function<void(const std::string&)> goings[] = {
      [](const std::string& path) { fs::remove(path); },
      [](const std::string& path) {
        SetFileContent(path + ".rebuilt", ShippedFile());
        fs::rename(path + ".rebuilt", path);
      },
  };
  for (const SaveCase* save : kSaves) {
    for (const auto& go : goings) {
      SCOPED_TRACE(save->name);
      Program program;
      app::MDIForm1& main = program.Start();
      save->edit(main);
      go(program.Path());
      const std::string standing = FileContent(program.Path());
      const MessageCatcher messages;
      QTest::mouseClick(save->save(main), Qt::LeftButton);
      ASSERT_EQ(messages.texts.size(), 1);
      EXPECT_TRUE(messages.texts[0].contains("moved, replaced or deleted"))
          << messages.texts[0].toStdString();
      EXPECT_EQ(save->shown(main), save->typed);
      EXPECT_EQ(FileContent(program.Path()), standing);
      EXPECT_FALSE(fs::exists(program.Journal()));
      // Pressed again, the save is refused again: the file never comes back.
      QTest::mouseClick(save->save(main), Qt::LeftButton);
      EXPECT_EQ(messages.texts.size(), 2);
    }
  }
}

TEST(CrashSafeSaves, TheClockSaysItsEntriesWereNotSavedIntoAReplacedFile) {
  Program program;
  app::MDIForm1& main = program.Start();
  QTest::mouseClick(ButtonOf(main, "Command17"), Qt::LeftButton);
  auto* clock = main.findChild<QWidget*>("FunClock");
  ASSERT_NE(clock, nullptr);
  TypeInto(Find<QPlainTextEdit>(*clock, "txtName"), "Ada");
  fs::remove(program.Path());
  const MessageCatcher messages;
  QTest::mouseClick(ButtonOf(*clock, "cmdClose"), Qt::LeftButton);
  ASSERT_EQ(messages.texts.size(), 1);
  EXPECT_TRUE(messages.texts[0].contains("moved, replaced or deleted")) << messages.texts[0].toStdString();
  EXPECT_FALSE(fs::exists(program.Path()));
}

TEST(CrashSafeSaves, AJournalThatCannotBePlayedBackKeepsTheFileAndHoldsEverySaveUntilItCan) {
  Program program;
  const std::string before = program.Records(kConverterSave);
  {
    // A save whose writes, and the putting back, fail after the journal is made.
    store::DataFile file;
    ASSERT_TRUE(file.Open(program.Path()).ok());
    store::FaultSeam seam{
        .failFrom = 2, .failCount = std::numeric_limits<long>::max(), .only = store::SystemCall::Write};
    const store::ScopedFaultSeam installed(seam);
    const store::RecordImage torn[] = {{store::CategoryTitleRecord(1), {}},
                                       {store::UnitSlotRecord(1, 0), {}}};
    ASSERT_EQ(store::WriteRecords(file, torn).kind(), store::Status::Kind::JournalPending);
  }
  ASSERT_TRUE(fs::exists(program.Journal()));

  const MessageCatcher messages;
  {
    store::FaultSeam seam{
        .failFrom = 1, .failCount = std::numeric_limits<long>::max(), .only = store::SystemCall::Write};
    const store::ScopedFaultSeam installed(seam);
    app::MDIForm1& main = program.Start();
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains("was kept as it is")) << messages.texts[0].toStdString();
    EXPECT_TRUE(messages.texts[0].contains(QString::fromStdString(program.Journal())));
    EXPECT_TRUE(messages.texts[0].contains("cannot save anything until the journal"))
        << messages.texts[0].toStdString();

    kConverterSave.edit(main);
    QTest::mouseClick(kConverterSave.save(main), Qt::LeftButton);
    ASSERT_EQ(messages.texts.size(), 2);
    EXPECT_TRUE(messages.texts[1].contains("earlier save could not be finished"))
        << messages.texts[1].toStdString();
    EXPECT_EQ(kConverterSave.shown(main), kConverterSave.typed);
  }
  ASSERT_EQ(FileContent(program.Path()).size(), ShippedFile().size());
  ASSERT_EQ(program.Records(kConverterSave), before);

  // Once the disk writes again, the next save plays the journal back first, then saves.
  app::MDIForm1& main = *program.Window();
  QTest::mouseClick(kConverterSave.save(main), Qt::LeftButton);
  EXPECT_EQ(messages.texts.size(), 2);
  EXPECT_FALSE(fs::exists(program.Journal()));
  EXPECT_EQ(program.Records(kConverterSave), SavedRecords(kConverterSave));
}

}  // namespace
