// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace app {

// What the command line asks for. It is read before the application object exists,
// so --help and --version work without any display.
struct CommandLine {
  // Set when the program is to end at once: --help, --version or a mistake.
  std::optional<int> exitStatus;
  QString standardOutput;
  QString standardError;
  // --data-file, made absolute.
  std::optional<QString> dataFile;
};

// `arguments` includes the program's own name first, as argv does.
CommandLine ParseCommandLine(const QStringList& arguments);

}  // namespace app
