// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFile>
#include <QSessionManager>
#include <cstdio>

#include "app/application_icon.h"
#include "app/command_line.h"
#include "app/data_file_lock.h"
#include "app/mdi_form1.h"
#include "app/program_places.h"
#include "app/single_instance.h"
#include "app/termination_signals.h"
#include "app/user_copy.h"
#include "ui/message_box.h"

namespace {

// A start that cannot go on says why, on the terminal too, and ends with status 1.
int EndWithMessage(const QString& text) {
  std::fprintf(stderr, "verimund: %s\n", text.toLocal8Bit().constData());
  ui::ShowMessage(nullptr, text);
  return 1;
}

int EndInUse(const std::string& path) {
  return EndWithMessage(
      QStringLiteral("The data file %1 is in use by another program.").arg(QFile::decodeName(path.c_str())));
}

int EndCannotStart(const std::string& why) {
  return EndWithMessage(QStringLiteral("Verimund cannot start: %1.").arg(QString::fromStdString(why)));
}

// Nothing when this program is the first on the file, else the status to end with.
std::optional<int> ClaimInstance(app::SingleInstance& instance, const std::string& path) {
  switch (instance.Claim(path)) {
    case app::SingleInstance::Outcome::First:
      return std::nullopt;
    case app::SingleInstance::Outcome::HandedOver:
      return 0;
    case app::SingleInstance::Outcome::InUse:
      return EndInUse(path);
    case app::SingleInstance::Outcome::Failed:
      break;
  }
  return EndCannotStart(instance.Error());
}

}  // namespace

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) {
    arguments << QString::fromLocal8Bit(argv[i]);
  }
  const app::CommandLine command = app::ParseCommandLine(arguments);
  if (command.exitStatus) {
    std::fputs(command.standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(command.standardError.toLocal8Bit().constData(), stderr);
    return *command.exitStatus;
  }

  QApplication application(argc, argv);
  QGuiApplication::setDesktopFileName(QString::fromLatin1(app::kDesktopFileName));
  QApplication::setWindowIcon(app::WindowFrameIcon());
  // A signal ends the program as the close box does, or during a start-up message
  // ends it without a main window.
  app::TerminationSignals termination;
  app::MDIForm1* mainWindow = nullptr;
  QObject::connect(&termination, &app::TerminationSignals::Received, &application, [&mainWindow] {
    if (mainWindow != nullptr) {
      mainWindow->close();
    } else {
      QCoreApplication::exit(1);
    }
  });

  const app::DataLocation location = app::ChooseSystemDataLocation(command.dataFile);
  app::SingleInstance instance(app::RuntimeFolder());
  if (const std::optional<int> status = ClaimInstance(instance, location.path)) {
    return *status;
  }
  if (location.copyFrom) {
    if (const std::optional<std::string> failure = app::MakeUserCopy(*location.copyFrom, location.path)) {
      return EndCannotStart(*failure);
    }
    // The new file's identity is the key that later starts will look for.
    if (const std::optional<int> status = ClaimInstance(instance, location.path)) {
      return *status;
    }
  }
  app::DataFileLock lock;
  if (lock.Lock(location.path) == app::DataFileLock::Outcome::InUse) {
    return EndInUse(location.path);
  }
  // Start opens the file only now that it is locked, so a journal that an interrupted
  // save left is played back, before the signature test, with the file to itself.

  std::unique_ptr<app::MDIForm1> window = app::MDIForm1::Start(QFile::decodeName(location.path.c_str()));
  if (window == nullptr) {
    return 1;
  }
  mainWindow = window.get();
  QObject::connect(&instance, &app::SingleInstance::RaiseRequested, mainWindow, &app::MDIForm1::BringToFront);
  // Every way of ending runs the close box's steps once; child windows are not closed.
  QObject::connect(&application, &QGuiApplication::commitDataRequest, mainWindow,
                   [mainWindow](QSessionManager&) { mainWindow->close(); });
  QObject::connect(&application, &QCoreApplication::aboutToQuit, mainWindow, &QWidget::close);
  QObject::connect(mainWindow, &app::MDIForm1::Closed, &application, &QCoreApplication::quit,
                   Qt::QueuedConnection);
  return QApplication::exec();
}
