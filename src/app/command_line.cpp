// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QDir>

#include "ui/build_settings.h"

namespace app {
namespace {

constexpr const char* kProgramName = "verimund";

// The toolkit's own options, such as "-platform offscreen" or the "-session" a session
// manager restarts the program with. The application object takes them from the same
// arguments, so they are accepted here and left to it.
constexpr const char* kToolkitOptionsWithValue[] = {
    "platform",     "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon",  "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",      "geometry",           "title",         "name",   "visual",
    "qmljsdebugger"};
constexpr const char* kToolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

void AcceptToolkitOptions(QCommandLineParser& parser) {
  for (const char* name : kToolkitOptionsWithValue) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : kToolkitFlags) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Unit converter with calculators for temperature, "
                     "solutions, loans and recipes."));
  // Not addHelpOption(): its --help-all needs the application object to list the
  // toolkit's options.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Displays this help."));
  parser.addOption(help);
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption dataFile(QStringLiteral("data-file"),
                                    QStringLiteral("Use the data file at <path> instead of your own copy."),
                                    QStringLiteral("path"));
  parser.addOption(dataFile);
  // "-platform x" as the toolkit reads it, not as the short options -p -l -a ...
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  AcceptToolkitOptions(parser);

  CommandLine result;
  const QString name = QString::fromLatin1(kProgramName);
  const QString tryHelp = QStringLiteral("Try '%1 --help' for more information.\n").arg(name);
  if (!parser.parse(arguments)) {
    result.exitStatus = 1;
    result.standardError = name + QStringLiteral(": ") + parser.errorText() + QLatin1Char('\n') + tryHelp;
    return result;
  }
  if (!parser.positionalArguments().isEmpty()) {
    result.exitStatus = 1;
    result.standardError =
        QStringLiteral("%1: unexpected argument '%2'.\n").arg(name, parser.positionalArguments().first()) +
        tryHelp;
    return result;
  }
  if (parser.isSet(help)) {
    result.exitStatus = 0;
    // Without an application object the parser cannot know the program's name.
    result.standardOutput = parser.helpText().replace(QStringLiteral("<executable_name>"), name);
    return result;
  }
  if (parser.isSet(version)) {
    result.exitStatus = 0;
    result.standardOutput =
        name + QLatin1Char(' ') + QString::fromLatin1(ui::build_settings::kVersion) + QLatin1Char('\n');
    return result;
  }
  if (parser.isSet(dataFile)) {
    result.dataFile = QDir::cleanPath(QDir::current().absoluteFilePath(parser.value(dataFile)));
  }
  return result;
}

}  // namespace app
