// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/control_text.h"

namespace ui {

// Builds indexed control names and converts line breaks between the logic and the boxes, working
// on copies so that the caller's text stays as it was.
QString IndexedName(const char* array, int index) {
  return QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(index);
}

QString LinesForBox(const std::string& text) {
  return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::string LinesFromBox(const QString& text) {
  return QString(text).replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString();
}

}  // namespace ui
