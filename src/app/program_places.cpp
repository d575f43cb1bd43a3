// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_places.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <vector>

namespace app {
namespace {

std::string Local(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The user's data folder first, then the system's.
std::vector<std::string> DataFolders() {
  std::vector<std::string> folders;
  for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
    folders.push_back(Local(folder));
  }
  return folders;
}

}  // namespace

DataLocation ChooseSystemDataLocation(const std::optional<QString>& namedFile) {
  std::optional<std::string> named;
  if (namedFile) {
    named = Local(*namedFile);
  }
  return ChooseDataLocation(GatherLocationFacts(
      named, Local(QCoreApplication::applicationDirPath()),
      Local(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)), DataFolders()));
}

QString ReadmePath() {
  return QFile::decodeName(FindReadme(Local(QCoreApplication::applicationDirPath()), DataFolders()).c_str());
}

std::string DefinitionsPath() {
  return FindDefinitions(Local(QCoreApplication::applicationDirPath()), DataFolders());
}

std::string RuntimeFolder() {
  return Local(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
}

}  // namespace app
