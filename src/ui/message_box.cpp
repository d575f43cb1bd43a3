// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/message_box.h"

#include <QMessageBox>

namespace ui {

// Builds the box on the stack and blocks in exec(), which runs its own event loop until it closes.
void ShowMessage(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kApplicationTitle), text, QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("VerimundMessage"));
  box.exec();
}

}  // namespace ui
